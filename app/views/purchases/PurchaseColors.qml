pragma Singleton
import QtQuick

// The colours of the purchasing screens beside the theme's.
QtObject {
    readonly property color accent: "#F06A32"
    readonly property color accentTint: "#FDEEE7"
    readonly property color ink: "#0F172A"
    readonly property color body: "#475569"
    readonly property color muted: "#64748B"
    readonly property color border: "#E2E8F0"
    readonly property color fill: "#F8FAFC"
    readonly property color danger: "#DC2626"
    readonly property color dangerTint: "#FEE2E2"
}
