# Writes the service worker with a cache name taken from the built game (cmake -P, after linking):
# -DSITE=<folder with bowkeep.wasm and bowkeep.data> -DTEMPLATE=<sw.js.in>
file(SHA256 "${SITE}/bowkeep.wasm" wasm)
file(SHA256 "${SITE}/bowkeep.data" data)
file(SHA256 "${SITE}/bowkeep.js" js)
file(SHA256 "${SITE}/index.html" page)
string(SHA256 BK_WEB_VERSION "${wasm}${data}${js}${page}")
string(SUBSTRING "${BK_WEB_VERSION}" 0 16 BK_WEB_VERSION)
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
