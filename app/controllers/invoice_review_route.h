#pragma once

#include "models/invoice.h"

#include <functional>

// The one way other screens open the invoice review of a stored document. The review screen connects
// its opener here; until one is connected the document opens in the PDF preview.
class InvoiceReviewRoute {
public:
    using Opener = std::function<void(const Invoice &)>;

    static void setOpener(Opener opener);
    static void open(const Invoice &invoice);
};
