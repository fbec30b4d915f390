#include "claim-sweep/Claims.h"
#include "claim-sweep/Session.h"
#include "drive/Driver.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <csignal>
#include <map>
#include <set>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarnwick::Sweep {
namespace {

namespace fs = std::filesystem;

using Measure = std::map<std::string, int>;

bool isVerbose = false;

/// Runs `work` in a child process, which writes its answer to the pipe it is given; answers what it wrote, or nothing
/// when it was killed or failed. The child's messages go nowhere.
std::optional<std::string> InChild(const std::function<std::string()>& work)
{
    int ends[2];
    if (pipe(ends) != 0) {
        throw std::runtime_error("no pipe");
    }
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        if (!isVerbose) {
            const int nowhere = open("/dev/null", O_WRONLY);
            dup2(nowhere, STDERR_FILENO);
            dup2(nowhere, STDOUT_FILENO);
        }
        std::string answer;
        bool succeeded = false;
        try {
            answer = work();
            succeeded = true;
        } catch (const std::exception& exception) {
            Log::Warning("A start of the sweep failed: {}", exception.what());
        }
        if (succeeded) {
            answer = "ok\n" + answer;
            [[maybe_unused]] const auto written = write(ends[1], answer.data(), answer.size());
        }
        _exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(ends[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(count));
    }
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (!text.starts_with("ok\n")) {
        return std::nullopt;
    }
    return text.substr(3);
}

std::string Written(const Measure& measure)
{
    std::string text;
    for (const auto& [key, value] : measure) {
        text += fmt::format("{} {}\n", key, value);
    }
    return text;
}

Measure Read(const std::string& text)
{
    Measure measure;
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        const size_t space = line.rfind(' ');
        if (space != std::string_view::npos) {
            measure[std::string(line.substr(0, space))] = std::stoi(std::string(line.substr(space + 1)));
        }
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return measure;
}

void Copy(const fs::path& from, const fs::path& to)
{
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

enum class Outcome { Once, Lost, Twice };

/// Compares what a claim paid with what it pays when nothing goes wrong.
Outcome Judge(const Measure& before, const Measure& paidOnce, const Measure& after)
{
    bool lost = false;
    bool twice = false;
    for (const auto& [key, once] : paidOnce) {
        const int owed = once - (before.contains(key) ? before.at(key) : 0);
        const int paid = (after.contains(key) ? after.at(key) : 0) - (before.contains(key) ? before.at(key) : 0);
        lost |= paid < owed;
        twice |= paid > owed;
    }
    return twice ? Outcome::Twice : lost ? Outcome::Lost : Outcome::Once;
}

struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> apply;
};

const std::vector<Damage>& Damages()
{
    static const std::vector<Damage> damages = {
        {"cut in half", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
        {"emptied", [](const std::string&) { return std::string(); }},
        {"random bytes", [](const std::string&) { return std::string("\x13\xfe\x7f{[\x01 zq", 10); }},
        {"an array", [](const std::string&) { return std::string("[1, 2, 3]"); }},
        {"wrong types",
            [](const std::string&) { return std::string(R"({"items": 5, "rewards": "x", "claimed": 1})"); }},
    };
    return damages;
}

/// The folder of the player's zone that holds the document.
std::optional<fs::path> CachedFile(const fs::path& folder, const std::string& document)
{
    const fs::path zones = folder / "a" / "CloudKitBridge" / "private" / "Zones";
    for (const fs::directory_entry& zone : fs::directory_iterator(zones)) {
        if (zone.is_directory() && fs::exists(zone.path() / document)) {
            return zone.path() / document;
        }
    }
    return std::nullopt;
}

/// A cached document is a line with its date, then its content.
void DamageCache(const fs::path& file, const Damage& damage)
{
    const std::string text = Files::Read(file);
    const size_t lineEnd = text.find('\n');
    const std::string date = text.substr(0, lineEnd);
    const std::string content = lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1);
    const std::string damaged = damage.apply(content);
    Files::Replace(file, damage.name == std::string("emptied") ? "" : date + "\n" + damaged + "\n");
}

void DamageStore(const fs::path& store, const std::string& document, const Damage& damage)
{
    Database database(store);
    for (const Database::Row& row :
        database.Run("SELECT db, zone, content FROM records WHERE name = ? AND zone != 'public_zone'", {document})) {
        database.Run("UPDATE records SET content = ? WHERE db = ? AND zone = ? AND name = ?",
            {damage.apply(std::get<std::string>(row[2])), row[0], row[1], document});
    }
}

/// A document that never reached the store: its row is gone, and the store's times are as they were.
void DropFromStore(const fs::path& store, const std::string& document)
{
    Database database(store);
    database.Run("DELETE FROM records WHERE name = ? AND zone != 'public_zone'", {document});
}

/// The store's copies of the player's documents, by name.
std::map<std::string, std::string> StoredDocuments(const fs::path& store, const std::vector<std::string>& documents)
{
    std::map<std::string, std::string> stored;
    Database database(store, Database::Access::ReadOnly);
    for (const std::string& document : documents) {
        const auto rows
            = database.Run("SELECT content FROM records WHERE name = ? AND zone != 'public_zone'", {document});
        stored[document] = rows.empty() ? std::string() : std::get<std::string>(rows[0][0]);
    }
    return stored;
}

/// A kill that cut a step short leaves its journal in the cache, which the next start plays back.
bool HoldsAJournal(const fs::path& folder)
{
    const fs::path journals = folder / "a" / "CloudKitBridge" / "private" / "Journal";
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(journals, missing)) {
        if (entry.is_regular_file()) {
            return true;
        }
    }
    return false;
}

/// How many changes the start on `work` makes to the cache's files up to and with the removal of the journal that it
/// plays back; 0 when the start fails. The commits of databases are left out: before the journal goes the start
/// commits only settings, one of them on a thread of its own, whose turn among the cache's changes varies.
int ChangesUntilTheJournalGoes(const fs::path& work)
{
    const auto counted = InChild([&] {
        int changes = 0;
        int removal = 0;
        Files::WatchChanges([&](Files::Change change) {
            if (change == Files::Change::Commit) {
                return;
            }
            ++changes;
            if (change == Files::Change::Removal && removal == 0 && HoldsAJournal(work)) {
                removal = changes;
            }
        });
        Session session(work, 3);
        session.LogIn();
        Files::SetBeforeChange({});
        return std::to_string(removal);
    });
    return counted ? std::stoi(*counted) : 0;
}

/// Starts the game again on `work` and makes the claim once more; answers what the save then holds, or nothing when
/// that start failed. A claim made before is refused, which some claims log as an error.
std::optional<std::string> ClaimAgain(const fs::path& work, const Claim& claim, int seed)
{
    return InChild([&] {
        Session session(work, seed);
        session.LogIn();
        const Log::Capture refusals;
        claim.claim(session.Game());
        session.Settle();
        return Written(session.Measure());
    });
}

} // namespace

void SetVerbose(bool verbose)
{
    isVerbose = verbose;
}

Result Run(const Claim& claim, int every, bool damage)
{
    Result result;
    const ScratchFolder scratch;
    const fs::path base = scratch.Path() / "base";
    const fs::path claimed = scratch.Path() / "claimed";
    const fs::path work = scratch.Path() / "work";
    fs::create_directories(base);

    const auto prepared = InChild([&] {
        Session session(base, 1);
        session.LogIn();
        if (claim.prepare) {
            claim.prepare(session.Game());
        }
        session.Settle();
        return std::string();
    });
    if (!prepared) {
        ++result.failedStarts;
        return result;
    }

    // What the profile holds before the claim, and after it when nothing goes wrong.
    Copy(base, work);
    const auto before = InChild([&] {
        Session session(work, 2);
        session.LogIn();
        return Written(session.Measure());
    });
    Copy(base, work);
    const auto reference = InChild([&] {
        Session session(work, 2);
        session.LogIn();
        int changes = 0;
        std::string commits;
        Files::WatchChanges([&](Files::Change change) {
            ++changes;
            if (change == Files::Change::Commit) {
                commits += fmt::format("{} ", changes);
            }
        });
        claim.claim(session.Game());
        session.Settle();
        Files::SetBeforeChange({});
        Measure measure = session.Measure();
        measure["(changes)"] = changes;
        for (const std::string& commit : Strings::Split(commits, ' ')) {
            if (!commit.empty()) {
                measure["(commit " + commit + ")"] = 1;
            }
        }
        return Written(measure);
    });
    if (!before || !reference) {
        ++result.failedStarts;
        return result;
    }
    const Measure start = Read(*before);
    Measure once = Read(*reference);
    const int changes = once["(changes)"];
    once.erase("(changes)");
    // A kill just before the store commits finds the step in the cache and not in the store, which is where a damaged
    // cache file and its store copy disagree: those kill points are always tried.
    std::set<int> commits;
    for (auto entry = once.begin(); entry != once.end();) {
        if (entry->first.starts_with("(commit ")) {
            commits.insert(std::stoi(entry->first.substr(8)));
            entry = once.erase(entry);
        } else {
            ++entry;
        }
    }
    Copy(work, claimed);
    result.paysNothing = Judge(start, once, start) == Outcome::Once;
    if (isVerbose) {
        for (const auto& [key, value] : once) {
            const int before = start.contains(key) ? start.at(key) : 0;
            if (value != before) {
                fmt::print(stderr, "the claim pays {}: {} to {}\n", key, before, value);
            }
        }
    }
    if (result.paysNothing) {
        return result;
    }

    // The documents that the claim changes in the store.
    std::vector<std::string> changed;
    {
        const auto atBase = StoredDocuments(base / "records.sqlite", claim.documents);
        const auto atEnd = StoredDocuments(claimed / "records.sqlite", claim.documents);
        for (const std::string& document : claim.documents) {
            if (atBase.at(document) != atEnd.at(document)) {
                changed.push_back(document);
            }
        }
    }
    const auto storedBefore = StoredDocuments(base / "records.sqlite", changed);

    for (int killAt = 1; killAt <= changes; ++killAt) {
        if (killAt % every != 0 && killAt != changes && !commits.contains(killAt)) {
            continue;
        }
        ++result.killPoints;
        Copy(base, work);
        InChild([&] {
            Session session(work, 2);
            session.LogIn();
            int count = 0;
            Files::SetBeforeChange([&] {
                if (++count == killAt) {
                    raise(SIGKILL);
                }
            });
            claim.claim(session.Game());
            session.Settle();
            return std::string();
        });
        const fs::path killed = scratch.Path() / "killed";
        Copy(work, killed);
        const auto storedNow = StoredDocuments(killed / "records.sqlite", changed);
        const auto reached = std::ranges::count_if(
            changed, [&](const std::string& document) { return storedNow.at(document) != storedBefore.at(document); });
        const bool storeHasClaim = !changed.empty() && reached == static_cast<std::ptrdiff_t>(changed.size());
        const auto again = ClaimAgain(work, claim, 3);
        // The start that plays a cut-short step back may be killed too, before any of its changes up to the
        // journal's removal: the start after it plays the step back again, and the claim is still paid once.
        if (HoldsAJournal(killed)) {
            Copy(killed, work);
            const int replay = ChangesUntilTheJournalGoes(work);
            for (int startKill = 1; startKill <= replay; ++startKill) {
                if (startKill % every != 0 && startKill != replay) {
                    continue;
                }
                ++result.killPoints;
                Copy(killed, work);
                InChild([&] {
                    int count = 0;
                    Files::WatchChanges([&](Files::Change change) {
                        if (change != Files::Change::Commit && ++count == startKill) {
                            raise(SIGKILL);
                        }
                    });
                    Session session(work, 3);
                    session.LogIn();
                    return std::string();
                });
                const auto replayed = ClaimAgain(work, claim, 4);
                if (!replayed) {
                    ++result.failedStarts;
                    continue;
                }
                const Outcome outcome = Judge(start, once, Read(*replayed));
                if (isVerbose && outcome != Outcome::Once) {
                    fmt::print(stderr, "kill {} and kill {} of the start after it: {}\n", killAt, startKill,
                        outcome == Outcome::Lost ? "lost" : "paid twice");
                }
                result.lost += outcome == Outcome::Lost ? 1 : 0;
                result.twice += outcome == Outcome::Twice ? 1 : 0;
            }
        }
        // And the kill followed by damage to a document of the cache: a claim that the store held whole must still
        // be paid once, and nothing twice. What only the cache held may be lost with it, and the player is told so.
        if (damage) {
            for (const std::string& document : claim.documents) {
                Copy(killed, work);
                const std::optional<fs::path> file = CachedFile(work, document);
                if (!file) {
                    continue;
                }
                ++result.doubleFaults;
                DamageCache(*file, Damages().front());
                const auto damaged = ClaimAgain(work, claim, 3);
                const std::string label = fmt::format("kill {} and {} in cache", killAt, document);
                if (!damaged) {
                    result.failedDamages.push_back(label + ": no start");
                    continue;
                }
                const Outcome outcome = Judge(start, once, Read(*damaged));
                if (outcome == Outcome::Twice || (outcome == Outcome::Lost && storeHasClaim)) {
                    result.failedDamages.push_back(label + (outcome == Outcome::Twice ? ": paid twice" : ": lost"));
                }
            }
        }
        if (!again) {
            ++result.failedStarts;
            continue;
        }
        const Outcome outcome = Judge(start, once, Read(*again));
        if (isVerbose && outcome != Outcome::Once) {
            const Measure after = Read(*again);
            for (const auto& [key, value] : once) {
                const int now = after.contains(key) ? after.at(key) : -1;
                if (now != value) {
                    fmt::print(stderr, "kill {}: {} is {}, {} once, {} before\n", killAt, key, now, value,
                        start.contains(key) ? start.at(key) : 0);
                }
            }
        }
        result.lost += outcome == Outcome::Lost ? 1 : 0;
        result.twice += outcome == Outcome::Twice ? 1 : 0;
    }

    if (!damage) {
        return result;
    }
    // The claim has been made; each damage is followed by a start and the claim once more, which must pay nothing.
    // "Unsent": damaged in the cache, whose copy never reached the store.
    enum class Place { Cache, Store, Both, Unsent };
    for (const std::string& document : claim.documents) {
        for (const Place place : {Place::Cache, Place::Store, Place::Both, Place::Unsent}) {
            for (const Damage& harm : Damages()) {
                Copy(claimed, work);
                const std::optional<fs::path> file = CachedFile(work, document);
                if (!file) {
                    continue;
                }
                ++result.damages;
                if (place != Place::Store) {
                    DamageCache(*file, harm);
                }
                if (place == Place::Store || place == Place::Both) {
                    DamageStore(work / "records.sqlite", document, harm);
                }
                if (place == Place::Unsent) {
                    DropFromStore(work / "records.sqlite", document);
                }
                // The first start finds the damage; the second must find it mended, and the claim still paid once.
                const auto found = ClaimAgain(work, claim, 3);
                const auto mended = InChild([&] {
                    Session session(work, 4);
                    session.LogIn();
                    Measure measure = session.Measure();
                    measure["(damaged rows)"] = session.DamagedRows();
                    return Written(measure);
                });
                const char* where = place == Place::Cache ? "cache"
                    : place == Place::Store               ? "store"
                    : place == Place::Both                ? "both"
                                                          : "cache, never sent";
                const std::string label = fmt::format("{} in {} ({})", document, where, harm.name);
                if (!found || !mended) {
                    result.failedDamages.push_back(label + ": no start");
                    continue;
                }
                Measure after = Read(*mended);
                const int damagedRows = after["(damaged rows)"];
                after.erase("(damaged rows)");
                const Outcome outcome = Judge(start, once, after);
                // Lost in both copies, a document's progress may be gone; what guards a claim must never pay it again.
                const bool noCopyLeft = place == Place::Both || place == Place::Unsent;
                if (outcome == Outcome::Twice || (outcome == Outcome::Lost && !noCopyLeft)) {
                    result.failedDamages.push_back(label + (outcome == Outcome::Twice ? ": paid twice" : ": lost"));
                }
                if (damagedRows > 0) {
                    result.failedDamages.push_back(label + ": the store's row is still damaged");
                }
            }
        }
    }
    return result;
}

Result SweepPublicRecordTimes()
{
    Result result;
    const ScratchFolder scratch;
    const fs::path base = scratch.Path() / "base";
    const fs::path work = scratch.Path() / "work";
    fs::create_directories(base);
    const auto prepared = InChild([&] {
        Session session(base, 1);
        session.LogIn();
        session.Settle();
        return Written(session.Measure());
    });
    if (!prepared) {
        ++result.failedStarts;
        return result;
    }
    const Measure progress = Read(*prepared);
    std::vector<Damage> damages = Damages();
    damages.push_back({"huge", [](const std::string&) { return std::string(1 << 20, '7'); }});
    damages.push_back({"a folder", {}});
    for (const char* file : {"last_sync", "last_operation"}) {
        for (const Damage& harm : damages) {
            ++result.damages;
            Copy(base, work);
            const fs::path target = work / "a" / "CloudKitBridge" / "public" / "Zones" / "_defaultZone" / file;
            if (harm.apply) {
                Files::Replace(target, harm.apply(fs::exists(target) ? Files::Read(target) : "1767000000"));
            } else {
                fs::remove(target);
                fs::create_directories(target / "inside");
            }
            // Twice: the first start finds the damage, and the next must not find it again.
            for (int launch = 2; launch <= 3; ++launch) {
                const auto reached = InChild([&] {
                    Session session(work, launch);
                    session.LogIn();
                    return Written(session.Measure());
                });
                const std::string label = fmt::format("{} ({}), start {}", file, harm.name, launch - 1);
                if (!reached) {
                    result.failedDamages.push_back(label + ": no profile");
                } else if (Read(*reached) != progress) {
                    result.failedDamages.push_back(label + ": the progress differs");
                }
            }
        }
    }
    return result;
}

} // namespace tarnwick::Sweep
