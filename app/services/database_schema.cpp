/*
 * Builds the whole SQLite schema in a new file or brings an older file to it step by step.
 * DatabaseService::openSequence chooses inside one exclusive transaction: _createTables for
 * version 0, upgrade for 1 to 19, and it stores the new version itself afterwards. The create
 * functions of later features serve both ways, so their tables are defined once, while a column
 * added to an older table is written twice, in its CREATE TABLE and in an upgrade step.
 * ensureDefaultAdmin runs after that transaction, at each open. No state is kept here: everything
 * goes through the DbExecutor passed in.
 */
#include "database_schema.h"

#include "config/installation_settings.h"
#include "db_executor.h"

#include <QStringList>

namespace DatabaseSchema {

namespace {

// Runs the statements in the order given and stops at the first that throws, so a later one can
// rely on the tables of an earlier one. The exception is let through to the caller.
void runAll(DbExecutor &ex, std::initializer_list<const char *> statements)
{
    for (const char *s : statements)
        ex.execute(QString::fromUtf8(s));
}

// A failing statement ends the run quietly (as a rule: the column is already there).
void guardedRun(DbExecutor &ex, std::initializer_list<const char *> statements)
{
    // An error such as a duplicate column undoes just its own statement, so what ran before it in
    // the list stays done. The statements after it are not tried, which makes the order within a
    // list matter.
    try {
        runAll(ex, statements);
    } catch (const DatabaseException &) {
    }
}

// Used in two ways: upgrade step 2 runs it as written, while _createCoreTables passes it through
// plainCreate first. A change here reaches new files and files older than version 2, but not a
// file that already has the table; that one needs an upgrade step. Log rows are deleted together
// with their item.
const char *const kInventoryLogs = R"(CREATE TABLE IF NOT EXISTS sys_inventory_logs (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  item_id INTEGER,
  transaction_type TEXT NOT NULL,
  quantity REAL NOT NULL,
  taxable_amount REAL DEFAULT 0,
  gst_amount REAL DEFAULT 0,
  transaction_date DATETIME DEFAULT CURRENT_TIMESTAMP,
  reference_id TEXT,
  FOREIGN KEY (item_id) REFERENCES items(id) ON DELETE CASCADE
))";

// Used in the same two ways as kInventoryLogs, by _createCoreTables and by step 4. Payments go
// with their invoice, whereas a customer who still has payments cannot be deleted while foreign
// keys are enforced, because that key names no ON DELETE action.
const char *const kPayments = R"(CREATE TABLE IF NOT EXISTS payments (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  invoice_id INTEGER,
  customer_id INTEGER,
  payment_date DATETIME,
  amount REAL,
  payment_mode TEXT,
  transaction_reference TEXT,
  notes TEXT,
  FOREIGN KEY (invoice_id) REFERENCES invoices(id) ON DELETE CASCADE,
  FOREIGN KEY (customer_id) REFERENCES customers(id)
))";

// Takes out IF NOT EXISTS, so that a table already present makes the creation fail instead of
// being accepted with whatever columns it has. The clause is matched exactly, in case and spacing;
// a text written differently comes back unchanged.
QString plainCreate(const char *ifNotExistsSql)
{
    QString s = QString::fromUtf8(ifNotExistsSql);
    s.replace(QLatin1String("CREATE TABLE IF NOT EXISTS"), QLatin1String("CREATE TABLE"));
    return s;
}

} // namespace

// For a file at version 0: these CREATE TABLE statements carry no IF NOT EXISTS, so a second run
// throws. The upgrade does not call it and adds the newer columns with ALTER TABLE instead, so a
// column added here needs a matching step there. ALTER TABLE puts a column at the end of its
// table, so the column order can differ between new and upgraded files; address columns by name,
// not by position.
void _createCoreTables(DbExecutor &ex)
{
    runAll(ex, {
                   R"(CREATE TABLE sys_state_codes (
  state_code TEXT PRIMARY KEY,
  state_name TEXT NOT NULL,
  state_type TEXT DEFAULT 'STATE'
))",
                   R"(CREATE TABLE company_profiles (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  company_name TEXT NOT NULL,
  gstin TEXT,
  state_code TEXT,
  address TEXT,
  city TEXT,
  pincode TEXT,
  phone TEXT,
  email TEXT,
  bank_name TEXT,
  account_no TEXT,
  ifsc_code TEXT,
  branch_name TEXT,
  upi_id TEXT,
  template_id INTEGER DEFAULT 1,
  primary_color TEXT DEFAULT '0xFFEB5C10',
  logo_path TEXT,
  show_logo INTEGER DEFAULT 0,
  is_active INTEGER DEFAULT 1,
  FOREIGN KEY (state_code) REFERENCES sys_state_codes(state_code)
))",
                   R"(CREATE TABLE customers (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT NOT NULL,
  phone TEXT,
  email TEXT,
  gstin TEXT,
  address TEXT,
  city TEXT,
  pincode TEXT,
  state_code TEXT,
  created_at DATETIME DEFAULT CURRENT_TIMESTAMP,
  FOREIGN KEY (state_code) REFERENCES sys_state_codes(state_code)
))",
                   R"(CREATE TABLE items (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT NOT NULL,
  hsn_code TEXT,
  unit TEXT,
  tax_rate REAL DEFAULT 0,
  cess_rate REAL DEFAULT 0,
  price REAL DEFAULT 0,
  selling_price REAL DEFAULT 0,
  current_stock REAL DEFAULT 0,
  reorder_level REAL DEFAULT 0,
  created_at DATETIME DEFAULT CURRENT_TIMESTAMP
))",
               });
    // Placed after items, which its foreign key names. SQLite accepts a key to a table that does
    // not exist yet, so this order is not a requirement.
    ex.execute(plainCreate(kInventoryLogs));
    // invoice_number is unique over the whole table, so two rows cannot share a number even when
    // their document_type differs. In invoice_items the tax amounts default to 0, but quantity,
    // rate, tax_rate, taxable_value and total have no default and must be given with each insert.
    runAll(ex, {
                   R"(CREATE TABLE invoices (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  invoice_number TEXT NOT NULL UNIQUE,
  customer_id INTEGER,
  invoice_date DATE NOT NULL,
  due_date DATE,
  document_type TEXT DEFAULT 'INVOICE',
  converted_from_id INTEGER,
  credit_note_reason TEXT,
  original_invoice_id INTEGER,
  total_taxable_value REAL DEFAULT 0,
  total_cgst REAL DEFAULT 0,
  total_sgst REAL DEFAULT 0,
  total_igst REAL DEFAULT 0,
  total_cess REAL DEFAULT 0,
  grand_total REAL DEFAULT 0,
  round_off REAL DEFAULT 0,
  paid_amount REAL DEFAULT 0,
  irn_number TEXT,
  qr_code_url TEXT,
  e_invoice_ack_number TEXT,
  e_invoice_ack_date DATE,
  e_invoice_status TEXT,
  eway_bill_number TEXT,
  vehicle_number TEXT,
  transport_mode TEXT,
  transporter_name TEXT,
  transporter_gstin TEXT,
  transport_distance REAL,
  dispatch_from TEXT,
  ship_to TEXT,
  supply_reason TEXT,
  is_reverse_charge INTEGER DEFAULT 0,
  registration_type TEXT DEFAULT 'REGULAR',
  status TEXT DEFAULT 'ISSUED',
  created_at DATETIME DEFAULT CURRENT_TIMESTAMP,
  FOREIGN KEY (customer_id) REFERENCES customers(id)
))",
                   R"(CREATE TABLE invoice_items (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  invoice_id INTEGER,
  item_id INTEGER,
  quantity REAL NOT NULL,
  rate REAL NOT NULL,
  tax_rate REAL NOT NULL,
  taxable_value REAL NOT NULL,
  cgst REAL DEFAULT 0,
  sgst REAL DEFAULT 0,
  igst REAL DEFAULT 0,
  cess REAL DEFAULT 0,
  total REAL NOT NULL,
  FOREIGN KEY (item_id) REFERENCES items(id)
))",
               });
    ex.execute(plainCreate(kPayments));
}

// Called for new files and by step 8, hence IF NOT EXISTS throughout. The tables are created in
// their present form, so a file from before version 8 gets suppliers with the bank columns at
// once. Lines are deleted with their order, invoice or bundle, and price tiers with their item.
// po_id in purchase_invoices may be null, which allows an invoice without an order.
void _createPurchaseTables(DbExecutor &ex)
{
    runAll(ex, {
                   R"(CREATE TABLE IF NOT EXISTS suppliers (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT NOT NULL,
  gstin TEXT,
  state_code TEXT,
  address TEXT,
  city TEXT,
  pincode TEXT,
  phone TEXT,
  email TEXT,
  bank_name TEXT,
  account_number TEXT,
  ifsc_code TEXT,
  branch_name TEXT,
  upi_id TEXT,
  created_at DATETIME DEFAULT CURRENT_TIMESTAMP,
  FOREIGN KEY (state_code) REFERENCES sys_state_codes(state_code)
))",
                   R"(CREATE TABLE IF NOT EXISTS purchase_orders (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  po_number TEXT NOT NULL UNIQUE,
  supplier_id INTEGER,
  order_date DATE NOT NULL,
  status TEXT DEFAULT 'DRAFT',
  total_amount REAL DEFAULT 0,
  notes TEXT,
  created_at DATETIME DEFAULT CURRENT_TIMESTAMP,
  FOREIGN KEY (supplier_id) REFERENCES suppliers(id)
))",
                   R"(CREATE TABLE IF NOT EXISTS purchase_order_items (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  po_id INTEGER,
  item_id INTEGER,
  quantity REAL NOT NULL,
  rate REAL NOT NULL,
  tax_rate REAL DEFAULT 0,
  taxable_value REAL DEFAULT 0,
  cgst REAL DEFAULT 0,
  sgst REAL DEFAULT 0,
  igst REAL DEFAULT 0,
  cess REAL DEFAULT 0,
  total REAL NOT NULL,
  FOREIGN KEY (po_id) REFERENCES purchase_orders(id) ON DELETE CASCADE,
  FOREIGN KEY (item_id) REFERENCES items(id)
))",
                   R"(CREATE TABLE IF NOT EXISTS purchase_invoices (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  pi_number TEXT NOT NULL UNIQUE,
  supplier_id INTEGER,
  po_id INTEGER,
  invoice_date DATE NOT NULL,
  total_taxable REAL DEFAULT 0,
  total_cgst REAL DEFAULT 0,
  total_sgst REAL DEFAULT 0,
  total_igst REAL DEFAULT 0,
  total_cess REAL DEFAULT 0,
  grand_total REAL DEFAULT 0,
  created_at DATETIME DEFAULT CURRENT_TIMESTAMP,
  FOREIGN KEY (supplier_id) REFERENCES suppliers(id),
  FOREIGN KEY (po_id) REFERENCES purchase_orders(id)
))",
                   R"(CREATE TABLE IF NOT EXISTS purchase_invoice_items (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  pi_id INTEGER,
  item_id INTEGER,
  quantity REAL NOT NULL,
  rate REAL NOT NULL,
  tax_rate REAL DEFAULT 0,
  taxable_value REAL DEFAULT 0,
  cgst REAL DEFAULT 0,
  sgst REAL DEFAULT 0,
  igst REAL DEFAULT 0,
  cess REAL DEFAULT 0,
  total REAL NOT NULL,
  FOREIGN KEY (pi_id) REFERENCES purchase_invoices(id) ON DELETE CASCADE,
  FOREIGN KEY (item_id) REFERENCES items(id)
))",
                   R"(CREATE TABLE IF NOT EXISTS item_price_tiers (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  item_id INTEGER,
  tier_name TEXT NOT NULL,
  price REAL NOT NULL,
  FOREIGN KEY (item_id) REFERENCES items(id) ON DELETE CASCADE
))",
                   R"(CREATE TABLE IF NOT EXISTS item_bundles (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  bundle_name TEXT NOT NULL,
  bundle_price REAL DEFAULT 0,
  description TEXT,
  created_at DATETIME DEFAULT CURRENT_TIMESTAMP
))",
                   R"(CREATE TABLE IF NOT EXISTS item_bundle_components (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  bundle_id INTEGER,
  item_id INTEGER,
  quantity REAL NOT NULL,
  FOREIGN KEY (bundle_id) REFERENCES item_bundles(id) ON DELETE CASCADE,
  FOREIGN KEY (item_id) REFERENCES items(id)
))",
               });
}

// Called for new files and by step 9. category_id may be null, so an expense can be stored without
// a category; a filled one must name an existing category once foreign keys are enforced.
void _createExpenseTables(DbExecutor &ex)
{
    runAll(ex, {
                   R"(CREATE TABLE IF NOT EXISTS expense_categories (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT NOT NULL,
  is_default INTEGER DEFAULT 0
))",
                   R"(CREATE TABLE IF NOT EXISTS expenses (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  category_id INTEGER,
  description TEXT,
  amount REAL NOT NULL,
  tax_amount REAL DEFAULT 0,
  expense_date DATE NOT NULL,
  payment_mode TEXT,
  receipt_reference TEXT,
  created_at DATETIME DEFAULT CURRENT_TIMESTAMP,
  FOREIGN KEY (category_id) REFERENCES expense_categories(id)
))",
               });
}

// Creates the tables and also fills user_roles. The tables tolerate a repeated call but the
// inserts do not: role_name is UNIQUE, so a second call on the same file throws at ADMIN.
void _createUserTables(DbExecutor &ex)
{
    runAll(ex, {
                   R"(CREATE TABLE IF NOT EXISTS user_roles (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  role_name TEXT NOT NULL UNIQUE,
  permissions_json TEXT
))",
                   R"(CREATE TABLE IF NOT EXISTS users (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  username TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL,
  display_name TEXT,
  role_id INTEGER,
  is_active INTEGER DEFAULT 1,
  is_password_changed INTEGER NOT NULL DEFAULT 0,
  last_login DATETIME,
  created_at DATETIME DEFAULT CURRENT_TIMESTAMP,
  FOREIGN KEY (role_id) REFERENCES user_roles(id)
))",
                   R"(CREATE TABLE IF NOT EXISTS user_sessions (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER,
  login_time DATETIME DEFAULT CURRENT_TIMESTAMP,
  logout_time DATETIME,
  FOREIGN KEY (user_id) REFERENCES users(id)
))",
                   R"(CREATE TABLE IF NOT EXISTS sys_audit_log (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER,
  action TEXT NOT NULL,
  entity_type TEXT,
  entity_id INTEGER,
  old_values_json TEXT,
  new_values_json TEXT,
  timestamp DATETIME DEFAULT CURRENT_TIMESTAMP,
  FOREIGN KEY (user_id) REFERENCES users(id)
))",
               });
    // ADMIN has to stay first. In a newly created AUTOINCREMENT table the first row gets id 1, and
    // _seedDefaultAdmin gives the administrator role 1; MANAGER, STAFF and VIEWER become 2, 3 and
    // 4. The permissions are stored as the text of a JSON array.
    const QList<QPair<const char *, const char *>> roles = {
        {"ADMIN", R"(["ALL"])"},
        {"MANAGER",
         R"(["CREATE_INVOICE","EDIT_INVOICE","DELETE_INVOICE","VIEW_REPORTS","EXPORT_DATA","VIEW_PROFIT_LOSS"])"},
        {"STAFF", R"(["CREATE_INVOICE","EDIT_INVOICE"])"},
        {"VIEWER", R"(["VIEW_REPORTS"])"},
    };
    for (const auto &[name, perms] : roles)
        ex.insert(QStringLiteral("user_roles"),
                  QVariantMap{{QStringLiteral("role_name"), QString::fromUtf8(name)},
                              {QStringLiteral("permissions_json"), QString::fromUtf8(perms)}});
}

// An order is identified by source_app and source_order_number together: number 1001 may come once
// from each of two apps, but a second insert of it for the same app throws. The mapped and created
// ids may stay null, so an order can be stored before it is linked to a customer, an item or an
// invoice. The status index is made here, so step 18 brings it along with the tables.
void _createImportedSalesOrderTables(DbExecutor &ex)
{
    runAll(ex, {
                   R"(CREATE TABLE IF NOT EXISTS imported_sales_orders (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  source_app TEXT NOT NULL,
  source_order_number TEXT NOT NULL,
  source_file TEXT,
  source_exported_at DATETIME,
  order_date DATETIME,
  source_status TEXT,
  remarks TEXT,
  customer_name TEXT,
  customer_phone TEXT,
  customer_email TEXT,
  customer_gstin TEXT,
  customer_address TEXT,
  source_subtotal REAL DEFAULT 0,
  source_gst REAL DEFAULT 0,
  source_grand_total REAL DEFAULT 0,
  mapped_customer_id INTEGER,
  created_invoice_id INTEGER,
  status TEXT DEFAULT 'NEEDS_REVIEW',
  validation_messages TEXT,
  raw_payload_json TEXT,
  created_at DATETIME DEFAULT CURRENT_TIMESTAMP,
  updated_at DATETIME,
  UNIQUE (source_app, source_order_number),
  FOREIGN KEY (mapped_customer_id) REFERENCES customers(id),
  FOREIGN KEY (created_invoice_id) REFERENCES invoices(id)
))",
                   R"(CREATE TABLE IF NOT EXISTS imported_sales_order_items (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  imported_order_id INTEGER NOT NULL,
  source_item_name TEXT,
  source_description TEXT,
  quantity REAL DEFAULT 0,
  unit_price REAL DEFAULT 0,
  line_total REAL DEFAULT 0,
  mapped_item_id INTEGER,
  validation_messages TEXT,
  FOREIGN KEY (imported_order_id) REFERENCES imported_sales_orders(id) ON DELETE CASCADE,
  FOREIGN KEY (mapped_item_id) REFERENCES items(id)
))",
                   "CREATE INDEX IF NOT EXISTS idx_imported_sales_orders_status ON imported_sales_orders(status)",
               });
}

// UNIQUE(employee_id, salary_month) allows one salary record per employee and month. The month is
// compared as plain text, so writers must keep to one spelling: "05" and "5" would count as two
// months. net_salary is stored as given; the database does not derive it from the other amounts.
void _createPayrollTables(DbExecutor &ex)
{
    runAll(ex, {
                   R"(CREATE TABLE IF NOT EXISTS employees (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  employee_code TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  phone TEXT,
  email TEXT,
  designation TEXT,
  department TEXT,
  joining_date DATE NOT NULL,
  monthly_salary REAL NOT NULL DEFAULT 0,
  bank_name TEXT,
  account_number TEXT,
  ifsc_code TEXT,
  address TEXT,
  is_active INTEGER DEFAULT 1,
  created_at DATETIME DEFAULT CURRENT_TIMESTAMP
))",
                   R"(CREATE TABLE IF NOT EXISTS salary_records (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  employee_id INTEGER NOT NULL,
  salary_month TEXT NOT NULL,
  pay_date DATE NOT NULL,
  basic_salary REAL NOT NULL DEFAULT 0,
  allowances REAL NOT NULL DEFAULT 0,
  deductions REAL NOT NULL DEFAULT 0,
  net_salary REAL NOT NULL DEFAULT 0,
  payment_mode TEXT DEFAULT 'CASH',
  payment_reference TEXT,
  notes TEXT,
  created_at DATETIME DEFAULT CURRENT_TIMESTAMP,
  UNIQUE(employee_id, salary_month),
  FOREIGN KEY (employee_id) REFERENCES employees(id)
))",
                   "CREATE INDEX IF NOT EXISTS idx_salary_records_month ON salary_records(salary_month)",
                   "CREATE INDEX IF NOT EXISTS idx_salary_records_employee ON salary_records(employee_id)",
               });
}

// Has to run after the functions that create the tables, because an index on a missing table is an
// error. IF NOT EXISTS looks at the index name alone: changing the columns under a name already in
// use leaves the old index in existing files. A two-column index serves a filter on the first
// column with an order by the second, as idx_payments_customer_date does for one customer's
// payments by date.
void _createIndexes(DbExecutor &ex)
{
    // ANALYZE stands last so that the statistics it stores for the query planner cover the indexes
    // just made.
    runAll(ex, {
                   "CREATE INDEX IF NOT EXISTS idx_invoice_items_invoice ON invoice_items(invoice_id)",
                   "CREATE INDEX IF NOT EXISTS idx_invoice_items_item ON invoice_items(item_id)",
                   "CREATE INDEX IF NOT EXISTS idx_invoices_date ON invoices(invoice_date)",
                   "CREATE INDEX IF NOT EXISTS idx_invoices_customer ON invoices(customer_id)",
                   "CREATE INDEX IF NOT EXISTS idx_invoices_type_date ON invoices(document_type, invoice_date)",
                   "CREATE INDEX IF NOT EXISTS idx_payments_invoice ON payments(invoice_id)",
                   "CREATE INDEX IF NOT EXISTS idx_payments_customer_date ON payments(customer_id, payment_date)",
                   "CREATE INDEX IF NOT EXISTS idx_inventory_logs_item_date ON sys_inventory_logs(item_id, "
                   "transaction_date)",
                   "CREATE INDEX IF NOT EXISTS idx_inventory_logs_reference ON sys_inventory_logs(reference_id)",
                   "CREATE INDEX IF NOT EXISTS idx_po_items_po ON purchase_order_items(po_id)",
                   "CREATE INDEX IF NOT EXISTS idx_po_items_item ON purchase_order_items(item_id)",
                   "CREATE INDEX IF NOT EXISTS idx_pi_items_pi ON purchase_invoice_items(pi_id)",
                   "CREATE INDEX IF NOT EXISTS idx_pi_items_item ON purchase_invoice_items(item_id)",
                   "CREATE INDEX IF NOT EXISTS idx_purchase_orders_date ON purchase_orders(order_date)",
                   "CREATE INDEX IF NOT EXISTS idx_purchase_orders_supplier ON purchase_orders(supplier_id)",
                   "CREATE INDEX IF NOT EXISTS idx_purchase_invoices_date ON purchase_invoices(invoice_date)",
                   "CREATE INDEX IF NOT EXISTS idx_bundle_components_bundle ON item_bundle_components(bundle_id)",
                   "CREATE INDEX IF NOT EXISTS idx_price_tiers_item ON item_price_tiers(item_id)",
                   "CREATE INDEX IF NOT EXISTS idx_expenses_date ON expenses(expense_date)",
                   "CREATE INDEX IF NOT EXISTS idx_imported_items_order ON "
                   "imported_sales_order_items(imported_order_id)",
                   "CREATE INDEX IF NOT EXISTS idx_imported_orders_created ON imported_sales_orders(created_at)",
                   "CREATE INDEX IF NOT EXISTS idx_audit_log_timestamp ON sys_audit_log(timestamp)",
                   "CREATE INDEX IF NOT EXISTS idx_user_sessions_user ON user_sessions(user_id)",
                   "ANALYZE",
               });
}

// Runs for a new file. state_code is the primary key, so a second run would throw at "01". Company
// profiles, customers and suppliers refer to these codes.
void _seedStateCodes(DbExecutor &ex)
{
    struct State {
        // Kept as text for the leading zero: the number 7 would be stored as "7" and would not
        // match a customer's "07".
        const char *code;
        const char *name;
        // Selects state_type: "04" is stored as UNION_TERRITORY and "03" as STATE.
        bool ut;
    };
    static const State states[] = {
        {"01", "Jammu & Kashmir", false},     {"02", "Himachal Pradesh", false},
        {"03", "Punjab", false},              {"04", "Chandigarh", true},
        {"05", "Uttarakhand", false},         {"06", "Haryana", false},
        {"07", "Delhi", true},                {"08", "Rajasthan", false},
        {"09", "Uttar Pradesh", false},       {"10", "Bihar", false},
        {"11", "Sikkim", false},              {"12", "Arunachal Pradesh", false},
        {"13", "Nagaland", false},            {"14", "Manipur", false},
        {"15", "Mizoram", false},             {"16", "Tripura", false},
        {"17", "Meghalaya", false},           {"18", "Assam", false},
        {"19", "West Bengal", false},         {"20", "Jharkhand", false},
        {"21", "Odisha", false},              {"22", "Chhattisgarh", false},
        {"23", "Madhya Pradesh", false},      {"24", "Gujarat", false},
        {"25", "Daman & Diu", true},          {"26", "Dadra & Nagar Haveli", true},
        {"27", "Maharashtra", false},         {"29", "Karnataka", false},
        {"30", "Goa", false},                 {"31", "Lakshadweep", true},
        {"32", "Kerala", false},              {"33", "Tamil Nadu", false},
        {"34", "Puducherry", true},           {"35", "Andaman & Nicobar Islands", true},
        {"36", "Telangana", false},           {"37", "Andhra Pradesh", false},
        {"38", "Ladakh", true},
    };
    for (const State &s : states)
        ex.insert(QStringLiteral("sys_state_codes"),
                  QVariantMap{{QStringLiteral("state_code"), QString::fromUtf8(s.code)},
                              {QStringLiteral("state_name"), QString::fromUtf8(s.name)},
                              {QStringLiteral("state_type"),
                               s.ut ? QStringLiteral("UNION_TERRITORY") : QStringLiteral("STATE")}});
}

// is_default = 1 sets these rows apart from categories inserted without that value, which get 0.
// The name is not UNIQUE, so a second run would add each category again rather than fail.
void _seedExpenseCategories(DbExecutor &ex)
{
    for (const char *name : {"Rent", "Electricity", "Salaries", "Office Supplies", "Travel", "Miscellaneous"})
        ex.insert(QStringLiteral("expense_categories"),
                  QVariantMap{{QStringLiteral("name"), QString::fromUtf8(name)}, {QStringLiteral("is_default"), 1}});
}

// Role 1 is ADMIN just after _createUserTables has filled a new user_roles table, and both callers
// run this after it. ensureDefaultAdmin cannot count on that and looks the id up.
void _seedDefaultAdmin(DbExecutor &ex) { seedAdminWithRole(ex, 1); }

// username is UNIQUE, so this throws when "admin" already exists. Where foreign keys are enforced,
// as in ensureDefaultAdmin, roleId must name an existing role. is_password_changed is not given
// and so starts at 0.
void seedAdminWithRole(DbExecutor &ex, long long roleId)
{
    ex.insert(QStringLiteral("users"), QVariantMap{
                                           {QStringLiteral("username"), QStringLiteral("admin")},
                                           {QStringLiteral("display_name"), QStringLiteral("Administrator")},
                                           {QStringLiteral("role_id"), roleId},
                                           {QStringLiteral("is_active"), 1},
                                           {QStringLiteral("password_hash"), InstallationSettings::adminPasswordHash()},
                                       });
}

// The order carries dependencies: _createIndexes needs the tables made before it, each seed needs
// its table, and _seedDefaultAdmin needs the roles that _createUserTables inserts. A function for
// a new table belongs before _createIndexes if that indexes it, and also needs a step in upgrade,
// since existing files do not come through here.
void _createTables(DbExecutor &ex)
{
    _createCoreTables(ex);
    _createPurchaseTables(ex);
    _createExpenseTables(ex);
    _createUserTables(ex);
    _createImportedSalesOrderTables(ex);
    _createPayrollTables(ex);
    _createIndexes(ex);
    _seedStateCodes(ex);
    _seedExpenseCategories(ex);
    _seedDefaultAdmin(ex);
}

// The definitions repeat those in CREATE TABLE invoices, and the two must be kept alike. Invoices
// already stored read 0 for is_reverse_charge and REGULAR for registration_type, and null in the
// other new columns.
void _addInvoiceComplianceColumns(DbExecutor &ex)
{
    static const char *const columns[] = {
        "irn_number TEXT",       "qr_code_url TEXT",        "e_invoice_ack_number TEXT",
        "e_invoice_ack_date DATE", "e_invoice_status TEXT", "eway_bill_number TEXT",
        "vehicle_number TEXT",   "transport_mode TEXT",     "transporter_name TEXT",
        "transporter_gstin TEXT", "transport_distance REAL", "dispatch_from TEXT",
        "ship_to TEXT",          "supply_reason TEXT",      "is_reverse_charge INTEGER DEFAULT 0",
        "registration_type TEXT DEFAULT 'REGULAR'",
    };
    for (const char *c : columns) {
        // Each column has its own try, unlike in guardedRun: when irn_number is already there,
        // qr_code_url and the rest are still added.
        try {
            ex.execute(QStringLiteral("ALTER TABLE invoices ADD COLUMN ") + QString::fromUtf8(c));
        } catch (const DatabaseException &) {
        }
    }
}

// The conditions do not exclude each other: a file at version 13 skips the steps up to 13 and then
// runs 14 to 20 in order, so a step can rely on the ones before it. A new step goes at the end,
// together with a higher kSchemaVersion. Tables made by the shared create functions arrive in
// their present form, so a later ALTER may find its column there already, which guardedRun
// accepts.
void upgrade(DbExecutor &ex, int v)
{
    // The table is created outside guardedRun, so a failure there stops the upgrade; just the
    // column is allowed to exist already.
    if (v < 2) {
        guardedRun(ex, {"ALTER TABLE items ADD COLUMN current_stock REAL DEFAULT 0"});
        ex.execute(QString::fromUtf8(kInventoryLogs));
    }
    if (v < 3)
        guardedRun(ex, {"ALTER TABLE customers ADD COLUMN city TEXT", "ALTER TABLE customers ADD COLUMN pincode TEXT"});
    if (v < 4) {
        guardedRun(ex, {"ALTER TABLE invoices ADD COLUMN paid_amount REAL DEFAULT 0"});
        ex.execute(QString::fromUtf8(kPayments));
    }
    // The default also applies to rows already stored: older invoices and their lines read a cess
    // of 0 instead of null, which keeps sums numeric.
    if (v < 5)
        guardedRun(ex, {"ALTER TABLE items ADD COLUMN cess_rate REAL DEFAULT 0",
                        "ALTER TABLE invoices ADD COLUMN total_cess REAL DEFAULT 0",
                        "ALTER TABLE invoice_items ADD COLUMN cess REAL DEFAULT 0"});
    if (v < 6)
        guardedRun(ex, {"ALTER TABLE company_profiles ADD COLUMN template_id INTEGER DEFAULT 1",
                        "ALTER TABLE company_profiles ADD COLUMN primary_color TEXT DEFAULT '0xFFEB5C10'"});
    // Stored rows become INVOICE through the default, while the other four columns read null for
    // them.
    if (v < 7)
        guardedRun(ex, {"ALTER TABLE invoices ADD COLUMN document_type TEXT DEFAULT 'INVOICE'",
                        "ALTER TABLE invoices ADD COLUMN converted_from_id INTEGER",
                        "ALTER TABLE invoices ADD COLUMN credit_note_reason TEXT",
                        "ALTER TABLE invoices ADD COLUMN original_invoice_id INTEGER",
                        "ALTER TABLE invoices ADD COLUMN due_date DATE"});
    if (v < 8) {
        _createPurchaseTables(ex);
        guardedRun(ex, {"ALTER TABLE items ADD COLUMN reorder_level REAL DEFAULT 0"});
    }
    if (v < 9)
        _createExpenseTables(ex);
    // The administrator comes after the tables and roles it refers to. A users table created here
    // already has is_password_changed and last_login, so both statements of step 16 then fail
    // quietly.
    if (v < 10) {
        _createUserTables(ex);
        _seedDefaultAdmin(ex);
        guardedRun(ex, {"ALTER TABLE company_profiles ADD COLUMN is_active INTEGER DEFAULT 1"});
    }
    if (v < 11)
        guardedRun(ex, {"ALTER TABLE company_profiles ADD COLUMN logo_path TEXT",
                        "ALTER TABLE company_profiles ADD COLUMN show_logo INTEGER DEFAULT 0"});
    if (v < 12)
        guardedRun(ex, {"ALTER TABLE company_profiles ADD COLUMN branch_name TEXT",
                        "ALTER TABLE company_profiles ADD COLUMN upi_id TEXT"});
    // Invoices already stored all read ISSUED afterwards.
    if (v < 13)
        guardedRun(ex, {"ALTER TABLE invoices ADD COLUMN status TEXT DEFAULT 'ISSUED'"});
    // In a file from before version 8, step 8 has just created suppliers with these five columns:
    // the first ALTER fails, the run ends, and nothing is missing.
    if (v < 14)
        guardedRun(ex, {"ALTER TABLE suppliers ADD COLUMN bank_name TEXT",
                        "ALTER TABLE suppliers ADD COLUMN account_number TEXT",
                        "ALTER TABLE suppliers ADD COLUMN ifsc_code TEXT",
                        "ALTER TABLE suppliers ADD COLUMN branch_name TEXT",
                        "ALTER TABLE suppliers ADD COLUMN upi_id TEXT"});
    // The new column starts at 0 in each row, so the UPDATE copies the price over: an item priced
    // 120 gets a selling_price of 120. If the column exists already, the ALTER fails and the
    // UPDATE is skipped, which leaves stored selling prices alone.
    if (v < 15)
        guardedRun(ex, {"ALTER TABLE items ADD COLUMN selling_price REAL DEFAULT 0",
                        "UPDATE items SET selling_price = price WHERE selling_price = 0 OR selling_price IS NULL"});
    // Two calls, so that an existing is_password_changed does not keep last_login from being
    // added. SQLite accepts a NOT NULL column in ADD COLUMN only with a default that is not null;
    // existing users get that 0.
    if (v < 16) {
        guardedRun(ex, {"ALTER TABLE users ADD COLUMN is_password_changed INTEGER NOT NULL DEFAULT 0"});
        guardedRun(ex, {"ALTER TABLE users ADD COLUMN last_login DATETIME"});
    }
    if (v < 17)
        _addInvoiceComplianceColumns(ex);
    if (v < 18)
        _createImportedSalesOrderTables(ex);
    if (v < 19)
        _createPayrollTables(ex);
    // Last, because the indexes cover tables that arrive as late as step 18.
    if (v < 20)
        _createIndexes(ex);
}

// Called at each open, after the schema transaction and with foreign keys switched on. The caller
// ignores whatever it throws, so a failure here does not keep the file from opening.
void ensureDefaultAdmin(DbExecutor &ex)
{
    // Counts the exact name whatever its is_active says, so a deactivated "admin" is still there
    // and is not replaced.
    const DbRows admins = ex.rawQuery(QStringLiteral("SELECT COUNT(*) AS cnt FROM users WHERE username = 'admin'"));
    // COUNT(*) yields one row even for an empty table. No row at all leaves the answer unknown,
    // and then nothing is inserted.
    if (admins.isEmpty() || admins.first().value(QStringLiteral("cnt")).toLongLong() != 0)
        return;
    // Only an empty table gets a role back, and then ADMIN alone, not the other three. The seeded
    // roles used ids 1 to 4, so after their deletion the new one gets 5 or higher.
    const DbRows roles = ex.rawQuery(QStringLiteral("SELECT COUNT(*) AS cnt FROM user_roles"));
    if (!roles.isEmpty() && roles.first().value(QStringLiteral("cnt")).toLongLong() == 0)
        ex.insert(QStringLiteral("user_roles"), QVariantMap{{QStringLiteral("role_name"), QStringLiteral("ADMIN")},
                                                            {QStringLiteral("permissions_json"),
                                                             QStringLiteral("[\"ALL\"]")}});
    // A re-created ADMIN role does not get id 1 (AUTOINCREMENT never reuses ids): point at the real one.
    const DbRows admin = ex.rawQuery(QStringLiteral("SELECT id FROM user_roles WHERE role_name = 'ADMIN'"));
    // The query selects a single column, so position 0 is the id. When roles exist but none is
    // named ADMIN, the id falls back to 1, the one ADMIN gets in a new file.
    seedAdminWithRole(ex, admin.isEmpty() ? 1 : admin.first().at(0).toLongLong());
}

} // namespace DatabaseSchema
