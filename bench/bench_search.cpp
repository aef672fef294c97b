// Search cost per keystroke: every item of a 500-item switch scored against
// the query typed so far (1 to 6 letters), then ranked, as the switcher does
// on each key. Target: well under 1 ms per keystroke.
#include "switcher/FuzzyMatcher.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

struct Candidate {
    std::vector<QString> fields;
};

std::vector<Candidate> makeCandidates(int n) {
    const char* apps[] = {"Firefox", "Terminal", "Files",    "Text Editor", "Calendar",
                          "Mail",    "Music",    "Settings", "Chromium",    "LibreOffice Writer",
                          "GIMP",    "Inkscape", "VLC",      "Thunderbird"};
    const char* words[] = {"project", "plan", "notes", "report", "draft",   "budget", "meeting", "review",
                           "home",    "src",  "build", "main",   "release", "issue",  "page",    "search"};
    std::vector<Candidate> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        QString title = QString::fromLatin1(words[i % 16]) + QStringLiteral(" ") +
                        QString::fromLatin1(words[(i * 7 + 3) % 16]) + QStringLiteral(" \u2014 ") +
                        QString::number(i) + QStringLiteral(" ") + QString::fromLatin1(words[(i * 5) % 16]);
        if (i % 9 == 0)
            title += QStringLiteral(" caf\u00e9 r\u00e9sum\u00e9"); // some non-ASCII titles
        out.push_back({{QString::fromLatin1(apps[i % 14]), title}});
    }
    return out;
}

void BM_SearchKeystroke(benchmark::State& state) {
    const auto candidates = makeCandidates(500);
    const QString full = QStringLiteral("prjrev");
    const QString query = full.left(int(state.range(0)));
    std::vector<std::pair<double, int>> ranked;
    ranked.reserve(candidates.size());
    for (auto _ : state) {
        bq::FuzzyMatcher m(query);
        ranked.clear();
        for (int i = 0; i < int(candidates.size()); ++i) {
            if (std::optional<double> s = m.score(candidates[size_t(i)].fields))
                ranked.emplace_back(*s, i);
        }
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        benchmark::DoNotOptimize(ranked.data());
    }
    state.counters["matches"] = double(ranked.size());
}
BENCHMARK(BM_SearchKeystroke)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

// A real word query, typed letter by letter.
void BM_SearchWordPrefix(benchmark::State& state) {
    const auto candidates = makeCandidates(500);
    const QString query = QStringLiteral("report").left(int(state.range(0)));
    for (auto _ : state) {
        bq::FuzzyMatcher m(query);
        int hits = 0;
        for (const Candidate& c : candidates)
            hits += m.score(c.fields).has_value();
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_SearchWordPrefix)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
