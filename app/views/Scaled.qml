pragma Singleton
import QtQuick
import Tarvellon

// Scaled lengths for bindings. These read Sizing's factors here, in QML, so a binding that calls them
// is re-evaluated when the window is resized (a call into C++ would record no dependency).
QtObject {
    function w(v) { return v * Sizing.widthFactor }
    function h(v) { return v * Sizing.heightFactor }
    function sp(v) { return v * Sizing.widthFactor }
    function r(v) { return v * Sizing.radiusFactor }
}
