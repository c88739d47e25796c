#pragma once

#include "models/invoice.h"

#include <QString>

class BillingController;

// Opens the PDF preview on top of the current screen whenever the billing controller asks for one
// (after a successful save). The connection follows the registered controller: it is made when the
// frame first reports a screen, and again should another controller be registered later.
class InvoicePreviewRoute {
public:
    static constexpr const char *kScreenFile = "InvoicePreviewView.qml";
    static constexpr const char *kScreenName = "InvoicePreviewView";

    // Connects this controller's requests to the navigator (once per controller).
    static void attach(BillingController *billing);
    // Pushes the preview of the document, as every caller does.
    static void open(const Invoice &invoice);
};
