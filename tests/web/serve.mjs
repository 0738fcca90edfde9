// Serves a folder: node serve.mjs FOLDER [PORT] [--host ADDRESS] [--cert FILE --key FILE]
// over HTTP on this computer only (127.0.0.1) unless --host says otherwise, over HTTPS with
// --cert and --key; PORT 0 picks a free port. Prints the address once it listens.
// Used by `make serve-web`, `make serve-web-https` and the browser test.
import { createServer } from "node:http";
import { createServer as createTlsServer } from "node:https";
import { readFileSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { pathToFileURL } from "node:url";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".json": "application/json", ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml", ".png": "image/png",
};

/// Starts serving `folder` on host:port (HTTPS when `tls` holds cert and key); resolves to the
/// server once it listens.
export function serve(folder, port = 0, { host = "127.0.0.1", tls = null } = {}) {
  const root = resolve(folder);
  const handler = async (req, res) => {
    let path;
    try {
      path = decodeURIComponent(new URL(req.url, "http://localhost").pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (path.endsWith("/")) path += "index.html";
    const file = normalize(join(root, path));
    // Nothing outside the folder, whatever the address says.
    if (file !== root && !file.startsWith(root + sep)) {
      res.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      res.writeHead(200, { "Content-Type": types[extname(file)] || "application/octet-stream", "Cache-Control": "no-cache" });
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  };
  const server = tls ? createTlsServer(tls, handler) : createServer(handler);
  return new Promise((ok, fail) => {
    server.once("error", fail);
    server.listen(port, host, () => ok(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const args = process.argv.slice(2), options = {}, plain = [];
  for (let i = 0; i < args.length; i++) {
    if (["--host", "--cert", "--key"].includes(args[i]) && i + 1 < args.length) options[args[i].slice(2)] = args[++i];
    else plain.push(args[i]);
  }
  const [folder, port = "8080"] = plain;
  if (!folder || plain.length > 2 || !/^[0-9]+$/.test(port) || !options.cert !== !options.key) {
    console.error("usage: node serve.mjs FOLDER [PORT] [--host ADDRESS] [--cert FILE --key FILE]");
    process.exit(2);
  }
  const tls = options.cert ? { cert: readFileSync(options.cert), key: readFileSync(options.key) } : null;
  const host = options.host || "127.0.0.1";
  serve(folder, Number(port), { host, tls }).then((s) => {
    const shown = host === "127.0.0.1" ? "localhost" : host === "0.0.0.0" ? "<this computer's address>" : host;
    console.log(`serving ${folder} at ${tls ? "https" : "http"}://${shown}:${s.address().port}/ (Ctrl-C stops)`);
  }, (e) => {
    console.error(`serve: ${e.message}`);
    process.exit(1);
  });
}
