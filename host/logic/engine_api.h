// What the host windows need of the UI engine.
#pragma once

#include "engine_project.h"
#include "host_event.h"
#include "window_system.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace tarvellon::host {

struct PluginRegistrar; // the engine's; opaque to the host

// A running engine with its view. Destroying it stops the app and the engine.
class ViewControllerApi {
public:
    virtual ~ViewControllerApi() = default;
    virtual bool hasEngine() const = 0;
    virtual ChildHandle view() const = 0; // null when there is no view
    virtual PluginRegistrar *registrarForPlugin(const char *name) = 0;
    virtual void setNextFrameCallback(std::function<void()> callback) = 0;
    virtual void forceRedraw() = 0;
    // The engine's (and its plugins') first refusal of a top-level message.
    virtual std::optional<intptr_t> handleTopLevelEvent(const HostEvent &event) = 0;
    virtual void reloadSystemFonts() = 0;
};

class EngineApi {
public:
    virtual ~EngineApi() = default;
    // Starts the engine with the project and makes its view; none when the engine refuses.
    virtual std::unique_ptr<ViewControllerApi> createViewController(int32_t width, int32_t height,
                                                                    const EngineProject &project) = 0;
    virtual int monitorDpi(MonitorHandle monitor) = 0;
};

} // namespace tarvellon::host
