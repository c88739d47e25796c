pragma Singleton
import QtQuick

// The colours of the New Invoice screen beside the theme's.
QtObject {
    readonly property color accent: "#F06A32"
    readonly property color accentTint: "#FDEEE7"
    readonly property color deepOrange: "#EB5C10"
    readonly property color green: "#16A34A"
    readonly property color greenTint: "#E8F6EE"
    readonly property color darkBlue: "#1A4B73"
    readonly property color disabled: "#94A3B8"
    readonly property color border: "#E2E8F0"
    readonly property color fill: "#F8FAFC"
    readonly property color ink: "#0F172A"
    readonly property color muted: "#64748B"
    readonly property color danger: "#DC2626"
    readonly property color amber: "#B45309"
    readonly property color amberTint: "#FEF6E7"
    // The sales lists' second accent (proforma invoices, challans, notes) and the alert tints.
    readonly property color navy: "#123244"
    readonly property color dangerTint: "#FEE2E2"
    readonly property color noticeTint: "#FFF7ED"
}
