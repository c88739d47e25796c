// The host's main window: runs the engine in its client area and registers the native plugins.
#pragma once

#include "engine_api.h"
#include "engine_project.h"
#include "host_window.h"

#include <memory>

namespace tarvellon::host {

using PluginRegisterFn = void (*)(PluginRegistrar *registrar);

// The plugin libraries' registration functions; the order and names are EngineWindow's.
struct NativePlugins {
    PluginRegisterFn print = nullptr;
    PluginRegisterFn screen = nullptr;
    PluginRegisterFn url = nullptr;
    PluginRegisterFn window = nullptr;
};

inline constexpr const char *kPrintPluginName = "TarvellonPrintPlugin";
inline constexpr const char *kScreenPluginName = "TarvellonScreenPlugin";
inline constexpr const char *kUrlPluginName = "TarvellonUrlPlugin";
inline constexpr const char *kWindowPluginName = "TarvellonWindowPlugin";

class EngineWindow : public HostWindow {
public:
    EngineWindow(const EngineProject &project, WindowSystem &windowSystem, EngineApi &engineApi,
                 NativePlugins plugins);
    ~EngineWindow() override;

    intptr_t HandleMessage(const HostEvent &event) override;

    const EngineProject &project() const { return _project; }
    ViewControllerApi *viewController() const { return _viewController.get(); }

protected:
    bool OnCreate() override;
    void OnDestroy() override;

private:
    void RegisterNativePlugins(ViewControllerApi &engine);

    EngineProject _project;
    std::unique_ptr<ViewControllerApi> _viewController;
    NativePlugins _plugins;
};

} // namespace tarvellon::host
