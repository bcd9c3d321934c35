// The proof of the optimum against a brute force written apart from it: every ordered triple of
// dice, the win counts face by face, the qualities as fractions of its own, the classes of sets
// by sorting every arrangement.
#include "beweis.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <set>
#include <vector>

using namespace vantrosk;

namespace {

using Wuerfel = std::array<std::int16_t, 6>;
using Satz = std::array<Wuerfel, 3>;

// A fraction of its own, p / q in lowest terms.
struct Anteil {
    std::int64_t p = 0, q = 1;
};
Anteil plus(Anteil x, Anteil y) {
    const std::int64_t p = x.p * y.q + y.p * x.q, q = x.q * y.q, t = std::gcd(p, q);
    return {p / t, q / t};
}
bool kleiner(Anteil x, Anteil y) {
    return x.p * y.q < y.p * x.q;
}

struct Ergebnis {
    Anteil bester; // three times the best quality
    std::int64_t geordnet = 0;
    std::set<Satz> jeDrehung, jeOrdnung;
};

// Every die: the sequences of six faces in 1..m that never fall, taken from all m^6 sequences.
std::vector<Wuerfel> wuerfel(int m) {
    std::vector<Wuerfel> alle;
    int hoch = 1;
    for (int i = 0; i < 6; ++i)
        hoch *= m;
    for (int n = 0; n < hoch; ++n) {
        Wuerfel d;
        int k = n;
        for (int i = 5; i >= 0; --i, k /= m)
            d[std::size_t(i)] = std::int16_t(k % m + 1);
        if (std::is_sorted(d.begin(), d.end()))
            alle.push_back(d);
    }
    return alle;
}

Satz gedreht(const Satz &s, int k) {
    return {s[std::size_t(k % 3)], s[std::size_t((k + 1) % 3)], s[std::size_t((k + 2) % 3)]};
}

Ergebnis rohe(int m, bool summ) {
    const std::vector<Wuerfel> d = wuerfel(m);
    const std::size_t n = d.size();
    std::vector<int> w(n * n), summe(n);
    for (std::size_t i = 0; i < n; ++i) {
        summe[i] = std::accumulate(d[i].begin(), d[i].end(), 0);
        for (std::size_t j = 0; j < n; ++j)
            for (std::int16_t x : d[i])
                for (std::int16_t y : d[j])
                    w[i * n + j] += x > y;
    }
    Ergebnis e;
    std::vector<std::array<std::size_t, 3>> beste;
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = 0; b < n; ++b)
            for (std::size_t c = 0; c < n; ++c) {
                if (summ && (summe[a] != summe[b] || summe[b] != summe[c]))
                    continue;
                const int ab = w[a * n + b], ba = w[b * n + a], bc = w[b * n + c],
                          cb = w[c * n + b], ca = w[c * n + a], ac = w[a * n + c];
                const bool vor = ab > ba && bc > cb && ca > ac;
                const bool rueck = ab < ba && bc < cb && ca < ac;
                if (!vor && !rueck)
                    continue;
                const auto sieger = [](int x, int y) { return Anteil{std::max(x, y), x + y}; };
                Anteil q = plus(plus(sieger(ab, ba), sieger(bc, cb)), sieger(ca, ac));
                if (kleiner(q, e.bester))
                    continue;
                if (kleiner(e.bester, q)) {
                    e.bester = q;
                    beste.clear();
                }
                beste.push_back({a, b, c});
            }
    e.geordnet = std::int64_t(beste.size());
    for (const auto &[a, b, c] : beste) {
        const Satz s{d[a], d[b], d[c]};
        e.jeDrehung.insert(std::min({gedreht(s, 0), gedreht(s, 1), gedreht(s, 2)}));
        Satz sortiert = s;
        std::sort(sortiert.begin(), sortiert.end());
        e.jeOrdnung.insert(sortiert);
    }
    return e;
}

} // namespace

class tst_Beweis : public QObject {
    Q_OBJECT

private slots:
    void sameAsTheBruteForce_data();
    void sameAsTheBruteForce();
    void theOptimumForFacesUpToSix();
    void slicedAsWhole();
};

void tst_Beweis::sameAsTheBruteForce_data() {
    QTest::addColumn<int>("augenMax");
    QTest::addColumn<bool>("summ");
    for (int m : {2, 3, 4, 5, 6})
        for (bool summ : {false, true})
            QTest::addRow("faces 1..%d%s", m, summ ? ", equal sums" : "") << m << summ;
}

void tst_Beweis::sameAsTheBruteForce() {
    QFETCH(int, augenMax);
    QFETCH(bool, summ);
    const Ergebnis roh = rohe(augenMax, summ);
    const Optimum o = beweise(augenMax, summ);
    // Three times the quality: compare it as the brute force has it.
    const Anteil q = plus(Anteil{o.qualitaet.zaehler * 3, o.qualitaet.nenner}, Anteil{0, 1});
    QCOMPARE(q.p, roh.bester.p);
    QCOMPARE(q.q, roh.bester.q);
    QCOMPARE(o.geordnet, roh.geordnet);
    QCOMPARE(o.jeDrehung, std::int64_t(roh.jeDrehung.size()));
    QCOMPARE(o.jeOrdnung, std::int64_t(roh.jeOrdnung.size()));
    std::set<Satz> liste;
    for (const Wuerfelsatz &s : o.saetze) {
        for (const auto &w : s.werte)
            QVERIFY(std::is_sorted(w.begin(), w.end()));
        const Satz satz{s.werte[0], s.werte[1], s.werte[2]};
        liste.insert(std::min({gedreht(satz, 0), gedreht(satz, 1), gedreht(satz, 2)}));
    }
    QCOMPARE(std::int64_t(o.saetze.size()), o.jeDrehung);
    QVERIFY(liste == roh.jeDrehung);
}

// The search's optimum from the standard dice, 17/27, is the range's: worked out by the brute
// force above once (its run takes too long to repeat here).
void tst_Beweis::theOptimumForFacesUpToSix() {
    const Optimum o = beweise(6, false);
    QCOMPARE(o.qualitaet.zaehler, 17);
    QCOMPARE(o.qualitaet.nenner, 27);
    QCOMPARE(o.geordnet, 114);
    QCOMPARE(o.jeDrehung, 38);
    QCOMPARE(o.jeOrdnung, 19);
    const Optimum summ = beweise(6, true);
    QCOMPARE(summ.qualitaet.zaehler, 17);
    QCOMPARE(summ.qualitaet.nenner, 27);
    QCOMPARE(summ.jeOrdnung, 2);
}

// In slices of no time at all the proof comes to the same end.
void tst_Beweis::slicedAsWhole() {
    Beweis b(5, false);
    int scheiben = 0;
    double vorher = 0;
    while (!b.weiter(std::chrono::steady_clock::now())) {
        ++scheiben;
        QVERIFY(b.fortschritt() >= vorher && b.fortschritt() < 1);
        vorher = b.fortschritt();
    }
    QVERIFY(scheiben > 10);
    QCOMPARE(b.fortschritt(), 1.0);
    const Optimum ganz = beweise(5, false);
    QCOMPARE(b.optimum().qualitaet, ganz.qualitaet);
    QCOMPARE(b.optimum().geordnet, ganz.geordnet);
    QVERIFY(b.optimum().saetze == ganz.saetze);
}

QTEST_APPLESS_MAIN(tst_Beweis)
#include "tst_beweis.moc"
