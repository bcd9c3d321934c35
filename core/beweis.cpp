#include "beweis.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

namespace vantrosk {

namespace {

// lcm(1, ..., 36): a winner's ratio w / (w + l) is a whole multiple of 1 / kNenner, so that
// qualities add and compare as integers, exactly. Three of them stay far below 2^63.
constexpr std::int64_t kNenner = 144403552893600;

struct Verhaeltnisse {
    std::int64_t r[37][37];
};
constexpr Verhaeltnisse verhaeltnisse() {
    Verhaeltnisse v{};
    for (int w = 0; w <= 36; ++w)
        for (int l = 0; w + l <= 36; ++l)
            if (w > l)
                v.r[w][l] = w * (kNenner / (w + l));
    return v;
}
constexpr Verhaeltnisse kVerhaeltnis = verhaeltnisse();

using Wuerfel = std::array<std::int16_t, 6>;

// Every die of the range as a multiset, faces ascending, in lexicographic order.
std::vector<Wuerfel> alleWuerfel(int augenMax) {
    std::vector<Wuerfel> w;
    Wuerfel d{};
    const auto weiter = [&](auto &&selbst, int f, int ab) -> void {
        if (f == 6) {
            w.push_back(d);
            return;
        }
        for (int v = ab; v <= augenMax; ++v) {
            d[std::size_t(f)] = std::int16_t(v);
            selbst(selbst, f + 1, v);
        }
    };
    weiter(weiter, 0, 1);
    return w;
}

} // namespace

struct Beweis::Zustand {
    int augenMax;
    bool summ;
    // The dice ordered by sum, then faces: dice of one sum are neighbours, so that equal sums
    // ask only for a range of them.
    std::vector<Wuerfel> wuerfel;
    int n = 0;
    std::vector<int> von, bis; // per die: the range of dice its partners are taken from
    // siege[i * n + j]: the face pairs die i wins against die j; verloren[i * n + j] those it
    // loses, so that both counts of a pair lie in row i.
    std::vector<std::uint8_t> siege, verloren;
    // Per die i, as bit sets over all dice: those it beats, those that beat it.
    int worte = 0;
    std::vector<std::uint64_t> schlaegt, geschlagen;
    int a = 0; // the next first die: every cycle is found once, from its first die
    std::int64_t bester = 0;
    std::vector<std::array<int, 3>> treffer; // forward cycles at the best quality
    bool fertig = false;
    Optimum optimum;

    Zustand(int augenMax_, bool summ_) : augenMax(augenMax_), summ(summ_) {
        wuerfel = alleWuerfel(augenMax);
        const auto summe = [](const Wuerfel &w) { return std::accumulate(w.begin(), w.end(), 0); };
        std::stable_sort(wuerfel.begin(), wuerfel.end(),
                         [&](const Wuerfel &x, const Wuerfel &y) { return summe(x) < summe(y); });
        n = int(wuerfel.size());
        worte = (n + 63) / 64;
        const auto un = static_cast<std::size_t>(n);
        von.assign(un, 0);
        bis.assign(un, n);
        if (summ)
            for (int i = 0, anfang = 0; i < n; ++i) {
                if (summe(wuerfel[std::size_t(i)]) != summe(wuerfel[std::size_t(anfang)]))
                    anfang = i;
                von[std::size_t(i)] = anfang;
            }
        if (summ)
            for (int i = n - 1, ende = n; i >= 0; --i) {
                if (i + 1 < n &&
                    summe(wuerfel[std::size_t(i)]) != summe(wuerfel[std::size_t(i + 1)]))
                    ende = i + 1;
                bis[std::size_t(i)] = ende;
            }
        // Per value v, over all dice: how many of a die's faces lie below v, and how many equal
        // it. A die's wins and ties against every other die are then six sums of such rows.
        std::vector<std::uint8_t> unter(std::size_t(augenMax + 2) * un),
            gleich(std::size_t(augenMax + 2) * un);
        for (int j = 0; j < n; ++j)
            for (std::int16_t f : wuerfel[std::size_t(j)]) {
                gleich[std::size_t(f) * un + std::size_t(j)] += 1;
                for (int v = f + 1; v <= augenMax + 1; ++v)
                    unter[std::size_t(v) * un + std::size_t(j)] += 1;
            }
        siege.assign(un * un, 0);
        verloren.assign(un * un, 0);
        schlaegt.assign(un * std::size_t(worte), 0);
        geschlagen.assign(un * std::size_t(worte), 0);
        std::vector<std::uint8_t> zeileT(un);
        for (int i = 0; i < n; ++i) {
            const auto lo = std::size_t(von[std::size_t(i)]), hi = std::size_t(bis[std::size_t(i)]);
            std::uint8_t *w = &siege[std::size_t(i) * un];
            std::uint8_t *t = zeileT.data();
            std::fill(t + lo, t + hi, std::uint8_t{0});
            for (std::int16_t f : wuerfel[std::size_t(i)]) {
                const std::uint8_t *u = &unter[std::size_t(f) * un];
                const std::uint8_t *g = &gleich[std::size_t(f) * un];
                for (std::size_t j = lo; j < hi; ++j) {
                    w[j] = std::uint8_t(w[j] + u[j]);
                    t[j] = std::uint8_t(t[j] + g[j]);
                }
            }
            std::uint8_t *l = &verloren[std::size_t(i) * un];
            for (std::size_t j = lo; j < hi; ++j)
                l[j] = std::uint8_t(36 - w[j] - t[j]);
            std::uint64_t *sb = &schlaegt[std::size_t(i) * std::size_t(worte)];
            std::uint64_t *gb = &geschlagen[std::size_t(i) * std::size_t(worte)];
            for (std::size_t j = lo; j < hi; ++j) {
                sb[j / 64] |= std::uint64_t(w[j] > l[j]) << (j % 64);
                gb[j / 64] |= std::uint64_t(l[j] > w[j]) << (j % 64);
            }
        }
    }

    // Every forward cycle a → b → c → a with a the first of its three dice: b and c come after
    // a, a beats b, and c is among the dice that b beats and that beat a. Both counts of each
    // pair are read from the rows of a and b.
    void ersterWuerfel(int a) {
        const std::uint64_t *aSchlaegt = &schlaegt[std::size_t(a) * std::size_t(worte)];
        const std::uint64_t *aGeschlagen = &geschlagen[std::size_t(a) * std::size_t(worte)];
        const std::uint8_t *aSiege = &siege[std::size_t(a) * std::size_t(n)];
        const std::uint8_t *aVerloren = &verloren[std::size_t(a) * std::size_t(n)];
        const int ab = (a + 1) / 64;
        const int ende = (bis[std::size_t(a)] + 63) / 64;
        const std::uint64_t maske = ~std::uint64_t{0} << ((a + 1) % 64);
        for (int wb = ab; wb < ende; ++wb) {
            std::uint64_t bs = aSchlaegt[wb] & (wb == ab ? maske : ~std::uint64_t{0});
            while (bs) {
                const int b = wb * 64 + std::countr_zero(bs);
                bs &= bs - 1;
                const std::int64_t rab = kVerhaeltnis.r[aSiege[b]][aVerloren[b]];
                const std::uint64_t *bSchlaegt = &schlaegt[std::size_t(b) * std::size_t(worte)];
                const std::uint8_t *bSiege = &siege[std::size_t(b) * std::size_t(n)];
                const std::uint8_t *bVerloren = &verloren[std::size_t(b) * std::size_t(n)];
                for (int wc = ab; wc < ende; ++wc) {
                    std::uint64_t cs =
                        bSchlaegt[wc] & aGeschlagen[wc] & (wc == ab ? maske : ~std::uint64_t{0});
                    while (cs) {
                        const int c = wc * 64 + std::countr_zero(cs);
                        cs &= cs - 1;
                        const std::int64_t q = rab + kVerhaeltnis.r[bSiege[c]][bVerloren[c]] +
                                               kVerhaeltnis.r[aVerloren[c]][aSiege[c]];
                        if (q < bester)
                            continue;
                        if (q > bester) {
                            bester = q;
                            treffer.clear();
                        }
                        treffer.push_back({a, b, c});
                    }
                }
            }
        }
    }

    void abschliessen() {
        Optimum &o = optimum;
        if (treffer.empty()) {
            fertig = true;
            return;
        }
        o.qualitaet = Bruch::gekuerzt(bester, 3 * kNenner);
        const auto satz = [this](int x, int y, int z) {
            return Wuerfelsatz{
                {wuerfel[std::size_t(x)], wuerfel[std::size_t(y)], wuerfel[std::size_t(z)]}};
        };
        for (const auto &[a, b, c] : treffer) {
            o.saetze.push_back(satz(a, b, c));
            o.saetze.push_back(satz(a, c, b));
        }
        const auto f = std::int64_t(treffer.size());
        o.jeOrdnung = f;
        o.jeDrehung = 2 * f;
        o.geordnet = 6 * f;
        fertig = true;
    }
};

Beweis::Beweis(int augenMax, bool summ) : m_z(std::make_unique<Zustand>(augenMax, summ)) {}
Beweis::~Beweis() = default;

bool Beweis::weiter(std::chrono::steady_clock::time_point bis) {
    Zustand &z = *m_z;
    while (!z.fertig) {
        if (z.a < z.n)
            z.ersterWuerfel(z.a++);
        if (z.a == z.n)
            z.abschliessen();
        else if (std::chrono::steady_clock::now() >= bis)
            break;
    }
    return z.fertig;
}

bool Beweis::fertig() const {
    return m_z->fertig;
}

double Beweis::fortschritt() const {
    // The first dice come with the most others after them: the work done is the pairs behind.
    const double n = m_z->n, rest = n - m_z->a;
    return m_z->fertig ? 1.0 : 1.0 - (rest * rest) / (n * n);
}

const Optimum &Beweis::optimum() const {
    return m_z->optimum;
}

Optimum beweise(int augenMax, bool summ) {
    Beweis b(augenMax, summ);
    b.weiter(std::chrono::steady_clock::time_point::max());
    return b.optimum();
}

} // namespace vantrosk
