#pragma once

#include "models/customer.h"
#include "models/invoice.h"

#include <optional>

// The sales screens as the navigator opens them, pushed over the current screen unless said.
namespace SalesRoutes {

void openReview(const Invoice &invoice, bool replaceCurrent = false);
void openPreview(const Invoice &invoice);
// The form of one document type: a new document, or the stored one to edit.
void openForm(DocumentType type, const std::optional<Invoice> &editing = std::nullopt);
void openCustomer(const Customer &customer);
void openNewInvoice();
// The payment dialog of one document, over every screen.
void collectPayment(const Invoice &invoice);

} // namespace SalesRoutes
