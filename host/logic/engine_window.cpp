/*
 * Runs one engine instance inside the top-level window and leaves that window hidden until a frame
 * is ready. The base's Create() calls OnCreate(), which builds the view controller at the client
 * size, registers the plugins, embeds the view and asks for a frame; that frame's callback shows
 * the window. Messages go to the engine first and reach the base only when the engine returns no
 * result.
 */
#include "engine_window.h"

#include "host_trace.h"

namespace tarvellon::host {

EngineWindow::EngineWindow(const EngineProject &project, WindowSystem &windowSystem, EngineApi &engineApi,
                           NativePlugins plugins)
    : HostWindow(windowSystem, engineApi), _project(project), _plugins(plugins)
{
}

EngineWindow::~EngineWindow()
{
    // The base destructor also calls Destroy(), but by then OnDestroy() resolves to the base's
    // empty version, so the controller has to be released here, while the window still exists.
    _viewController.reset();
}

bool EngineWindow::OnCreate()
{
    if (!HostWindow::OnCreate())
        return false;
    const Rect frame = ClientArea();
    // Assigning alone would build the new controller before dropping the old one; the reset keeps
    // two engines from living side by side when Create() is called again.
    _viewController.reset();
    _viewController = engineApi().createViewController(frame.width(), frame.height(), _project);
    if (!_viewController || !_viewController->hasEngine() || !_viewController->view())
        return false;
    hostTrace("engine started " + std::to_string(frame.width()) + "x" + std::to_string(frame.height()));

    RegisterNativePlugins(*_viewController);
    EmbedChild(_viewController->view());
    hostTrace("view embedded");
    _viewController->setNextFrameCallback([this] {
        hostTrace("first frame");
        Show();
    });
    hostTrace("next-frame callback set");
    // Asked for after the callback is set, so that a frame is still to come that will call it.
    // Without that frame nothing here would show the window.
    _viewController->forceRedraw();
    hostTrace("redraw forced");
    return true;
}

void EngineWindow::RegisterNativePlugins(ViewControllerApi &engine)
{
    const struct {
        const char *name;
        PluginRegisterFn registerFn;
    } order[] = {
        {kPrintPluginName, _plugins.print},
        {kScreenPluginName, _plugins.screen},
        {kUrlPluginName, _plugins.url},
        {kWindowPluginName, _plugins.window},
    };
    for (const auto &plugin : order) {
        PluginRegistrar *registrar = engine.registrarForPlugin(plugin.name);
        if (plugin.registerFn)
            plugin.registerFn(registrar);
        hostTrace(std::string("plugin registered ") + plugin.name);
    }
}

intptr_t EngineWindow::HandleMessage(const HostEvent &event)
{
    if (_viewController) {
        // A result from the engine ends the handling: the base then sees neither the message nor,
        // for example, an F11 press.
        if (const std::optional<intptr_t> result = _viewController->handleTopLevelEvent(event))
            return *result;
    }
    if (event.type == HostEvent::Type::FontChange && _viewController)
        _viewController->reloadSystemFonts();
    return HostWindow::HandleMessage(event);
}

void EngineWindow::OnDestroy()
{
    if (_viewController) {
        _viewController.reset();
        hostTrace("view controller destroyed");
    }
}

} // namespace tarvellon::host
