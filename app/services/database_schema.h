#pragma once

class DbExecutor;

// The version-20 schema, its seeds and the steps that bring older files to it. Every operation runs
// on the executor of the open schema transaction and lets any failure through.
namespace DatabaseSchema {

void _createTables(DbExecutor &ex);
void _createCoreTables(DbExecutor &ex);
void _createPurchaseTables(DbExecutor &ex);
void _createExpenseTables(DbExecutor &ex);
void _createUserTables(DbExecutor &ex);
void _createImportedSalesOrderTables(DbExecutor &ex);
void _createPayrollTables(DbExecutor &ex);
void _createIndexes(DbExecutor &ex);
void _seedStateCodes(DbExecutor &ex);
void _seedExpenseCategories(DbExecutor &ex);
void _seedDefaultAdmin(DbExecutor &ex);
void seedAdminWithRole(DbExecutor &ex, long long roleId);
void _addInvoiceComplianceColumns(DbExecutor &ex);

// Runs steps oldVersion + 1 .. 20.
void upgrade(DbExecutor &ex, int oldVersion);

// Re-seeds the administrator (and the ADMIN role when no role exists) when "admin" is gone.
void ensureDefaultAdmin(DbExecutor &ex);

} // namespace DatabaseSchema
