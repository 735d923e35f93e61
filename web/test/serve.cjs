// A static file server for the web build, on 127.0.0.1 only:
//   node serve.cjs SITE_DIR PORT      (PORT 0 picks a free one)
// As a module: serve(siteDir, port) resolves to the listening server. The packages and the wasm are
// sent with a long cache lifetime, the page and its scripts with none, as a real host would.
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".png": "image/png", ".json": "application/json",
};

function serve(siteDir, port) {
  const root = path.resolve(siteDir);
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    const name = url.pathname === "/" ? "/index.html" : decodeURIComponent(url.pathname);
    const file = path.resolve(root, "." + name);
    if (!file.startsWith(root + path.sep)) { response.writeHead(403).end(); return; }
    fs.stat(file, (error, info) => {
      if (error || !info.isFile()) { response.writeHead(404).end(); return; }
      const extension = path.extname(file);
      response.writeHead(200, {
        "Content-Type": types[extension] || "application/octet-stream",
        "Content-Length": info.size,
        "Cache-Control": extension === ".data" || extension === ".wasm" ? "public, max-age=86400" : "no-cache",
      });
      fs.createReadStream(file).pipe(response);
    });
  });
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

module.exports = { serve };

if (require.main === module) {
  const [site, port] = process.argv.slice(2);
  serve(site, Number(port || 8080)).then((server) => console.log(`serving ${site} on http://127.0.0.1:${server.address().port}/`));
}
