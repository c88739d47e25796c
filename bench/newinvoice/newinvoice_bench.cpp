// The New Invoice searches as the user types:
//   newinvoice_bench [--benchmark_filter=...]
// Each keystroke sets a new query on the filter model; the figure is the time of that one call
// (matching, the new row list and the model reset). Customers and items are generated with
// realistic names, phones, GSTINs and addresses, so typical queries match a few rows or many.
#include "controllers/billing_list_models.h"
#include "views/newinvoice/customer_search_model.h"
#include "views/newinvoice/item_search_model.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <random>

namespace {

const std::array<const char *, 12> kFirst{"Asha", "Ravi", "Meera", "Kiran", "Sunil", "Priya",
                                          "Arjun", "Neha", "Vikram", "Divya", "Rahul", "Anita"};
const std::array<const char *, 10> kTrade{"Traders", "Stores", "Enterprises", "Textiles", "Agencies",
                                          "Foods", "Electricals", "Pharma", "Hardware", "Motors"};
const std::array<const char *, 8> kCity{"Pune", "Mumbai", "Nagpur", "Bengaluru", "Chennai", "Kolkata", "Jaipur", "Surat"};
const std::array<const char *, 10> kGoods{"Rice", "Pen", "Cable", "Mouse", "Soap", "Tea", "Bulb", "Notebook", "Oil", "Shirt"};

QList<Customer> customers(int n)
{
    std::mt19937 rng(7);
    QList<Customer> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        Customer c;
        c.id = i + 1;
        c.name = QStringLiteral("%1 %2 %3").arg(QLatin1String(kFirst[rng() % kFirst.size()]),
                                                QLatin1String(kTrade[rng() % kTrade.size()]))
                     .arg(i);
        c.phone = QStringLiteral("98%1").arg(rng() % 100000000, 8, 10, QLatin1Char('0'));
        if (i % 3 != 0)
            c.gstin = QStringLiteral("27AAPFU%1F1Z5").arg(rng() % 10000, 4, 10, QLatin1Char('0'));
        c.address = QStringLiteral("%1, MG Road").arg(rng() % 500 + 1);
        c.city = QLatin1String(kCity[rng() % kCity.size()]);
        c.pincode = QStringLiteral("4110%1").arg(rng() % 100, 2, 10, QLatin1Char('0'));
        c.stateCode = QStringLiteral("27");
        out << c;
    }
    return out;
}

QList<Item> items(int n)
{
    std::mt19937 rng(11);
    QList<Item> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        Item it;
        it.id = i + 1;
        it.itemName = QStringLiteral("%1 %2 grade %3").arg(QLatin1String(kGoods[rng() % kGoods.size()])).arg(rng() % 900 + 100).arg(i % 7);
        it.hsnSacCode = QString::number(1000 + rng() % 9000);
        it.sellingPrice = 10 + rng() % 1000;
        it.currentStock = rng() % 200;
        out << it;
    }
    return out;
}

// A user typing "ravi t" and then "pune": each step is one keystroke's query.
const QStringList kCustomerKeys{"r", "ra", "rav", "ravi", "ravi ", "ravi t", "p", "pu", "pun", "pune", "9", "98", "27aap"};
const QStringList kItemKeys{"m", "mo", "mou", "mous", "mouse", "c", "ca", "cab", "cable 4"};

void customerKeystroke(benchmark::State &state)
{
    CustomerListModel list;
    list.resetRows(customers(int(state.range(0))));
    CustomerSearchModel model;
    model.setSource(&list);
    qsizetype i = 0;
    qint64 found = 0;
    for (auto _ : state) {
        model.setQuery(kCustomerKeys.at(i++ % kCustomerKeys.size()));
        found += model.count();
    }
    benchmark::DoNotOptimize(found);
    state.counters["rows"] = double(state.range(0));
}

void itemKeystroke(benchmark::State &state)
{
    ItemListModel list;
    list.resetRows(items(int(state.range(0))));
    ItemSearchModel model;
    model.setSource(&list);
    qsizetype i = 0;
    qint64 found = 0;
    for (auto _ : state) {
        model.setQuery(kItemKeys.at(i++ % kItemKeys.size()));
        found += model.count();
    }
    benchmark::DoNotOptimize(found);
    state.counters["rows"] = double(state.range(0));
}

// A changed customer list: every key lower-cased again, then the query applied.
void customerListChange(benchmark::State &state)
{
    CustomerListModel list;
    const QList<Customer> rows = customers(int(state.range(0)));
    list.resetRows(rows);
    CustomerSearchModel model;
    model.setSource(&list);
    model.setQuery(QStringLiteral("pune"));
    for (auto _ : state)
        list.resetRows(rows);
    state.counters["rows"] = double(state.range(0));
}

} // namespace

BENCHMARK(customerKeystroke)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(itemKeystroke)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(customerListChange)->Arg(5000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
