/*
 * Passes a document to the opener set last, or to the PDF preview while there is none or an empty
 * one.
 */
#include "invoice_review_route.h"

#include "invoice_preview_route.h"

namespace {

InvoiceReviewRoute::Opener &opener()
{
    static InvoiceReviewRoute::Opener o;
    return o;
}

} // namespace

void InvoiceReviewRoute::setOpener(Opener o) { opener() = std::move(o); }

void InvoiceReviewRoute::open(const Invoice &invoice)
{
    if (const Opener &o = opener())
        o(invoice);
    else
        InvoicePreviewRoute::open(invoice);
}
