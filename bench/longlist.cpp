/*
 * Builds `LongListLines` different phrases by joining random picks from the four word lists in one
 * of five patterns, changing the case of each, and keeping only phrases not seen before. One
 * generator with a constant seed drives every choice, so the choices come in the same order each
 * time.
 */
#include "longlist.h"

#include <QSet>

#include <random>

using namespace Qt::StringLiterals;

// Office jargon, some of it with accents, put together as real lists are:
// mostly short phrases, in whatever case their author typed them.
QStringList longListEntries()
{
    const QStringList verbs{
        u"leverage"_s, u"synergize"_s, u"circle back on"_s, u"touch base about"_s, u"drill down into"_s,
        u"move the needle on"_s, u"operationalize"_s, u"incentivize"_s, u"socialize"_s, u"action"_s,
        u"double-click on"_s, u"unpack"_s, u"boil the ocean for"_s, u"future-proof"_s, u"right-size"_s,
        u"empower"_s, u"streamline"_s, u"re-engineer"_s, u"ideate around"_s, u"take offline"_s,
        u"pivot to"_s, u"onboard"_s, u"sunset"_s, u"deep-dive"_s, u"align on"_s, u"coördinate"_s,
    };
    const QStringList adjectives{
        u"holistic"_s, u"mission-critical"_s, u"best-of-breed"_s, u"scalable"_s, u"robust"_s,
        u"customer-centric"_s, u"bleeding-edge"_s, u"value-added"_s, u"cross-functional"_s, u"agile"_s,
        u"disruptive"_s, u"frictionless"_s, u"seamless"_s, u"granular"_s, u"actionable"_s,
        u"paradigm-shifting"_s, u"naïve"_s, u"blue-sky"_s, u"low-hanging"_s, u"über"_s,
        u"next-generation"_s, u"world-class"_s, u"turnkey"_s, u"omnichannel"_s, u"proactive"_s,
        u"soupçon of"_s, u"à la carte"_s, u"best-in-class"_s,
    };
    const QStringList nouns{
        u"synergy"_s, u"deliverables"_s, u"bandwidth"_s, u"paradigm"_s, u"core competencies"_s,
        u"value proposition"_s, u"learnings"_s, u"stakeholders"_s, u"ecosystem"_s, u"mindshare"_s,
        u"touchpoints"_s, u"KPIs"_s, u"ROI"_s, u"pain points"_s, u"best practices"_s, u"silos"_s,
        u"thought leadership"_s, u"low-hanging fruit"_s, u"game changer"_s, u"win-win"_s,
        u"café culture"_s, u"résumé"_s, u"façade"_s, u"rôle"_s, u"déjà vu"_s, u"entrée"_s,
        u"piñata"_s, u"Zürich office"_s, u"cadence"_s, u"roadmap"_s, u"runway"_s, u"headcount"_s,
    };
    const QStringList tails{
        u"going forward"_s, u"at the end of the day"_s, u"24/7"_s, u"in this space"_s,
        u"on a go-forward basis"_s, u"ASAP"_s, u"Q3"_s, u"for 2025"_s, u"moving forward"_s,
    };

    std::mt19937 random(32767);
    auto pick = [&random](const QStringList &words) {
        // The index is drawn from 0 to size - 1, both ends included, so every word in the list can
        // come up.
        return words.at(std::uniform_int_distribution<qsizetype>(0, words.size() - 1)(random));
    };
    auto caseOf = [&random](QString phrase) {
        // Ten equal outcomes: 1 in 10 phrases goes to capitals, 3 in 10 to Title Case, 1 in 10
        // gets only its first letter raised, and 5 in 10 stay as typed.
        switch (std::uniform_int_distribution<int>(0, 9)(random)) {
        case 0:
            return phrase.toUpper();
        case 1:
        case 2:
        case 3: {
            // Title Case, as many lists are typed.
            bool start = true;
            for (QChar &c : phrase) {
                if (start)
                    c = c.toUpper();
                // A character after a space or hyphen starts a word, so "best-of-breed synergy"
                // becomes "Best-Of-Breed Synergy".
                start = c == u' ' || c == u'-';
            }
            return phrase;
        }
        case 4:
            // Every pattern starts with a word, so `phrase[0]` always exists.
            phrase[0] = phrase[0].toUpper();
            return phrase;
        default:
            return phrase;
        }
    };

    QSet<QString> seen;
    QStringList entries;
    entries.reserve(LongListLines);
    while (entries.size() < LongListLines) {
        QString phrase;
        // Five equally likely patterns. The default case takes outcome 4.
        switch (std::uniform_int_distribution<int>(0, 4)(random)) {
        case 0:
            phrase = pick(adjectives) + u' ' + pick(nouns);
            break;
        case 1:
            phrase = pick(verbs) + u" the "_s + pick(nouns);
            break;
        case 2:
            phrase = pick(verbs) + u' ' + pick(adjectives) + u' ' + pick(nouns);
            break;
        case 3:
            phrase = pick(adjectives) + u' ' + pick(nouns) + u' ' + pick(tails);
            break;
        default:
            phrase = pick(verbs) + u' ' + pick(nouns) + u' ' + pick(tails);
            break;
        }
        phrase = caseOf(phrase);
        // A phrase in a different case counts as new. The patterns give 40,576 combinations before
        // any case change, more than `LongListLines`, so the loop ends. Only the number of draws
        // it takes depends on how often repeats come up.
        if (!seen.contains(phrase)) {
            seen.insert(phrase);
            entries.append(phrase);
        }
    }
    return entries;
}
