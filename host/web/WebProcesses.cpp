// The browser's stand-ins for the desktop's helper programs (see host/Processes.h): the opener is
// the browser itself (a web link opens in a new tab; a photo is shared through the page's share
// sheet where there is one, else saved as a download), and the picture chooser is a file input
// whose chosen file the page copies into the file system for the game to read.
#include "host/Processes.h"

#include "engine/base/Log.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// clang-format off
EM_JS(void, pomelinOpenTarget, (const char* target), {
    var text = UTF8ToString(target);
    var lower = text.toLowerCase();
    if (lower.indexOf("http:") == 0 || lower.indexOf("https:") == 0) { window.open(text, "_blank", "noopener"); return; }
    var bytes;
    try { bytes = FS.readFile(text); } catch (e) { console.log("host: no file " + text); return; }
    var name = text.split("/").pop();
    var file = new File([bytes], name, {type: "image/png"});
    if (navigator.canShare && navigator.canShare({files: [file]})) {
        navigator.share({files: [file], title: name}).catch(function() {});
        return;
    }
    var link = document.createElement("a");
    link.href = URL.createObjectURL(file);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
});

// The chooser's state lives on Module: "" while the picker is open, then the chosen path or
// "cancelled".
EM_JS(void, pomelinOpenPicker, (), {
    Module.pomelinPicked = "";
    var input = document.createElement("input");
    input.type = "file";
    input.accept = "image/png,image/jpeg,image/bmp";  // what the engine decodes
    input.style.display = "none";
    var settle = function(result) { Module.pomelinPicked = result; input.remove(); };
    input.addEventListener("change", function() {
        var file = input.files && input.files[0];
        if (!file) { settle("cancelled"); return; }
        file.arrayBuffer().then(function(buffer) {
            var safe = file.name.replace(/[^A-Za-z0-9._-]/g, "_").slice(-80) || "picture";
            try { FS.mkdir("/picked"); } catch (e) {}
            var path = "/picked/" + safe;
            FS.writeFile(path, new Uint8Array(buffer));
            settle(path);
        }, function() { settle("cancelled"); });
    });
    input.addEventListener("cancel", function() { settle("cancelled"); });
    document.body.appendChild(input);
    input.click();
});

EM_JS(char*, pomelinPickedPath, (), {
    var picked = Module.pomelinPicked;
    if (picked === undefined || picked === "") return 0;
    return stringToNewUTF8(picked);
});
// clang-format on

}  // namespace

namespace host {

ArgumentVector openerCommand(const std::string& target) { return {"browser-open", target}; }

ArgumentVector pictureChooserCommand() { return {"browser-file-input"}; }

std::string findOnPath(const std::string&) { return ""; }

bool spawnDetached(const ArgumentVector& command) {
    if (command.size() != 2 || command[0] != "browser-open") {
        engine::log("host: the browser cannot start %s", command.empty() ? "nothing" : command[0].c_str());
        return false;
    }
    pomelinOpenTarget(command[1].c_str());
    return true;
}

CapturedProcess::~CapturedProcess() = default;

bool CapturedProcess::start(const ArgumentVector& command) {
    if (command.empty() || command[0] != "browser-file-input") return false;
    pomelinOpenPicker();
    pid_ = 1;
    return true;
}

bool CapturedProcess::poll(std::string& output, bool& succeeded) {
    if (pid_ <= 0) return true;
    char* picked = pomelinPickedPath();
    if (!picked) return false;
    std::string result = picked;
    std::free(picked);
    pid_ = -1;
    succeeded = result != "cancelled";
    output = succeeded ? result : "";
    return true;
}

void CapturedProcess::drain() { readEnd_ = -1; }  // no pipe: the page hands the path over

}  // namespace host
