// A static file server for the web build, on 127.0.0.1 only:
//   node serve.cjs SITE_DIR PORT      (PORT 0 picks a free one)
// As a module: serve(siteDir, port) resolves to the listening server. Every file is kept by the
// browser and checked again on each visit (its tag answered "not modified"): the page's script and
// the wasm or packages it names must always come from the same build.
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
      const tag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}"`;
      const headers = { "Cache-Control": "no-cache", ETag: tag };
      if (request.headers["if-none-match"] === tag) { response.writeHead(304, headers).end(); return; }
      response.writeHead(200, { ...headers, "Content-Type": types[path.extname(file)] || "application/octet-stream",
                                "Content-Length": info.size });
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
