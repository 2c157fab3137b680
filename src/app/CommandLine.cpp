/*
 * Turns the argument list into launch options or one message saying what is wrong. The parser
 * walks the arguments once and looks each flag up in two tables, one for switches and one for
 * flags with a value, whose handlers check the text and write into the options. It stops at the
 * first mistake. Combinations that do not go together are tested after the walk, so the order of
 * the flags does not matter. An empty message means success throughout.
 */
#include "app/CommandLine.h"

#include <functional>
#include <map>

#include "app/NumberText.h"
#include "worldmap/model/Level.h"

namespace {
// The limit for each side of the screen in Size, quoted in its message too.
constexpr int c_maxScreenSide = 16384;

// Reads the flags one by one; each handler gets the flag's value (when it takes one) and returns
// what is wrong with it, or empty.
class Parser {
public:
    // Keeps a reference and fills the caller's options in place, so they must outlive the parser.
    explicit Parser(LaunchOptions& o) : _o(o) {}

    // Returns the first error or an empty text. By then the flags before the mistake have already
    // been written into the options, so these are of use only when the text is empty.
    std::string Parse(const std::vector<std::string>& args) {
        for (size_t i = 0; i < args.size(); ++i) {
            std::string flag = args[i], value;
            bool hasValue = false;
            // Splits at the first '=' only, so --pref=KEY=VALUE becomes the flag --pref with the
            // value KEY=VALUE. Arguments that do not start with two dashes are left whole: -h=1 is
            // reported as an unknown flag.
            if (const auto eq = flag.find('=');
                flag.rfind("--", 0) == 0 && eq != std::string::npos) {
                value = flag.substr(eq + 1);
                flag = flag.substr(0, eq);
                hasValue = true;
            }
            if (auto sw = Switches().find(flag); sw != Switches().end()) {
                // Refused rather than ignored, so that --headless=false does not switch headless
                // on.
                if (hasValue) return flag + " takes no value";
                sw->second(_o);
                continue;
            }
            const auto taking = Valued().find(flag);
            // Text with a leading dash was meant as a flag, anything else as a stray argument; the
            // message tells the two apart.
            if (taking == Valued().end())
                return flag.rfind("-", 0) == 0 ? "unknown flag \"" + flag + "\""
                                               : "unexpected argument \"" + flag + "\"";
            if (!hasValue) {
                if (i + 1 >= args.size()) return flag + " needs a value";
                // The next argument is taken as the value whatever it looks like, and the index
                // moves past it so that it is not read as a flag. In "--seed --headless" the seed
                // handler gets "--headless" and refuses it.
                value = args[++i];
            }
            // The handler's message is put behind the flag's name, so handlers describe only the
            // value.
            if (std::string error = taking->second(_o, value); !error.empty())
                return flag + ": " + error;
        }
        // From here on the flags are checked against each other. This also applies next to --help:
        // Main looks at the error before it prints the usage, so a bad combination wins over the
        // help text.
        if (_o.seconds && _o.frames) return "give --seconds or --frames, not both";
        // --country together with --balance-lab passes this test and is caught by the next one,
        // whose message gives the reason.
        if (!_o.autoplay && !_o.balanceLab && (_o.battles || !_o.country.empty()))
            return "--battles and --country go with --autoplay";
        if (_o.balanceLab && !_o.country.empty())
            return "--country goes with --autoplay: the balance lab plays every country";
        if (!_o.balanceLab && (_o.levels || !_o.out.empty()))
            return "--levels and --out go with --balance-lab";
        // The lab brings its own players and starts its own workers, so flags that choose another
        // way to play are refused instead of dropped.
        if (_o.balanceLab && (_o.autoplay || !_o.script.empty() || _o.labBattle || _o.labWorker))
            return "--balance-lab runs on its own: no --autoplay, --script, --lab-battle or "
                   "--lab-worker";
        if (_o.labBattle && _o.labWorker) return "give --lab-battle or --lab-worker, not both";
        if (_o.autoplay && !_o.script.empty()) return "give --script or --autoplay, not both";
        return "";
    }

private:
    using Switch = std::function<void(LaunchOptions&)>;
    using Handler = std::function<std::string(LaunchOptions&, const std::string&)>;

    // The table is built on the first call and kept for the program's life, so the iterators that
    // Parse gets from separate calls belong to the same map and can be compared.
    static const std::map<std::string, Switch>& Switches() {
        static const std::map<std::string, Switch> switches{
            {"--headless", [](LaunchOptions& o) { o.headless = true; }},
            {"--autoplay", [](LaunchOptions& o) { o.autoplay = true; }},
            {"--balance-lab", [](LaunchOptions& o) { o.balanceLab = true; }},
            {"--lab-worker", [](LaunchOptions& o) { o.labWorker = true; }},
            {"--validate-assets", [](LaunchOptions& o) { o.validateAssets = true; }},
            {"--help", [](LaunchOptions& o) { o.help = true; }},
            {"-h", [](LaunchOptions& o) { o.help = true; }},
        };
        return switches;
    }

    // A new flag with a value needs a row here and a handler that returns an empty text on
    // success; without the row Parse reports it as unknown. A flag given twice runs its handler
    // twice: the last value wins, except for --console, --pref and --save, which append.
    static const std::map<std::string, Handler>& Valued() {
        static const std::map<std::string, Handler> valued{
            {"--seconds", Seconds},
            {"--frames", Frames},
            {"--seed", Seed},
            {"--log-level", LogLevelNamed},
            {"--data-dir",
             [](LaunchOptions& o, const std::string& v) { return Path(o.dataDir, v); }},
            {"--assets", Assets},
            {"--script", [](LaunchOptions& o, const std::string& v) { return Path(o.script, v); }},
            {"--scene", Scene},
            {"--console", Console},
            {"--pref", Pref},
            {"--save", Save},
            {"--dump", [](LaunchOptions& o, const std::string& v) { return Path(o.dump, v); }},
            {"--replay", [](LaunchOptions& o, const std::string& v) { return Path(o.replay, v); }},
            {"--screenshot",
             [](LaunchOptions& o, const std::string& v) { return Path(o.screenshot, v); }},
            {"--size", Size},
            {"--battles", Battles},
            {"--country", Country},
            {"--levels", Levels},
            {"--out", [](LaunchOptions& o, const std::string& v) { return Path(o.out, v); }},
            {"--lab-battle", LabBattle},
        };
        return valued;
    }

    static std::string Seconds(LaunchOptions& o, const std::string& v) {
        const auto s = NumberText::Seconds(v);
        // The range in the message comes from the same helper that reads the number, so the limits
        // are not repeated here.
        if (!s) return "\"" + v + "\" is not a number of seconds " + NumberText::SecondsRange();
        o.seconds = *s;
        return "";
    }
    static std::string Frames(LaunchOptions& o, const std::string& v) {
        const auto n = NumberText::Frames(v);
        if (!n) return "\"" + v + "\" is not a number of frames " + NumberText::FramesRange();
        o.frames = *n;
        return "";
    }
    static std::string Seed(LaunchOptions& o, const std::string& v) {
        const auto n = NumberText::UInt(v);
        if (!n) return "\"" + v + "\" is not a seed (a whole number from 0 to 4294967295)";
        o.seed = *n;
        return "";
    }
    static std::string LogLevelNamed(LaunchOptions& o, const std::string& v) {
        const auto level = Log::LevelNamed(v);
        if (!level) return "\"" + v + "\" is not a log level (debug, info, warning or error)";
        o.logLevel = *level;
        return "";
    }
    static std::string Battles(LaunchOptions& o, const std::string& v) {
        const auto n = NumberText::Int(v);
        if (!n || *n < 1) return "\"" + v + "\" is not a number of battles (1 or more)";
        o.battles = *n;
        return "";
    }
    // A-B: two levels from 0 to the highest, the first not above the second.
    static std::string Levels(LaunchOptions& o, const std::string& v) {
        // Splits at the first dash: "5-12" gives 5 and 12, and "7" without a dash stands for 7-7.
        // In "3--1" the second part is "-1", which is below the first and therefore refused.
        const auto dash = v.find('-');
        const auto from =
            dash == std::string::npos ? NumberText::Int(v) : NumberText::Int(v.substr(0, dash));
        const auto to = dash == std::string::npos ? from : NumberText::Int(v.substr(dash + 1));
        // Both numbers are tested for presence before they are read. With 0 <= from <= to <=
        // highest, the lab's loop over the levels runs at least once.
        if (!from || !to || *from < 0 || *from > *to || *to > Level::c_highest)
            return "\"" + v + "\" is not a range of levels A-B (0 <= A <= B)";
        o.levels = {*from, *to};
        return "";
    }
    static std::string LabBattle(LaunchOptions& o, const std::string& v) {
        const auto n = NumberText::Int(v);
        if (!n || *n < 0 || *n > Level::c_highest) return "\"" + v + "\" is not a level";
        o.labBattle = *n;
        return "";
    }
    static std::string Country(LaunchOptions& o, const std::string& v) {
        // Finds nothing in an empty text as well as in one of blanks only, so both are refused. A
        // name that passes is stored as typed, with any blanks around it.
        if (v.find_first_not_of(" \t") == std::string::npos) return "the country name is empty";
        o.country = v;
        return "";
    }
    // Shared by the flags that name a file or folder. Only emptiness is checked, so a path that
    // does not exist shows up when it is used, not here.
    static std::string Path(std::filesystem::path& out, const std::string& v) {
        if (v.empty()) return "the path is empty";
        out = v;
        return "";
    }
    static std::string Assets(LaunchOptions& o, const std::string& v) {
        std::error_code ignored;
        // The assets folder must exist already. With an error code the test does not throw, and a
        // folder that cannot be examined counts as not being one.
        if (!std::filesystem::is_directory(v, ignored)) return "\"" + v + "\" is not a folder";
        o.assetsDir = v;
        return "";
    }
    static std::string Scene(LaunchOptions& o, const std::string& v) {
        if (v.empty()) return "the scene name is empty";
        o.scene = v;
        return "";
    }
    static std::string Console(LaunchOptions& o, const std::string& v) {
        if (v.find_first_not_of(" \t") == std::string::npos) return "the command is empty";
        // Commands are kept in the order given.
        o.consoleCommands.push_back(v);
        return "";
    }
    static std::string Pref(LaunchOptions& o, const std::string& v) {
        // The preset's parser supplies the message, and it is returned as it stands; it must stay
        // empty when a preset came back, or Parse would stop on a good value.
        std::string error;
        if (auto preset = PrefPreset::Parse(v, error)) o.prefs.push_back(std::move(*preset));
        return error;
    }
    static std::string Save(LaunchOptions& o, const std::string& v) {
        std::string error;
        if (auto preset = SavePreset::Parse(v, error)) o.saves.push_back(std::move(*preset));
        return error;
    }
    static std::string Size(LaunchOptions& o, const std::string& v) {
        const auto x = v.find('x');
        // Without an 'x' both sides stay empty and the test below refuses the text, so substr is
        // not reached with a missing position. "1080x1920" splits into 1080 and 1920.
        const auto w = x == std::string::npos ? std::nullopt : NumberText::Int(v.substr(0, x));
        const auto h = x == std::string::npos ? std::nullopt : NumberText::Int(v.substr(x + 1));
        if (!w || !h || *w < 1 || *h < 1 || *w > c_maxScreenSide || *h > c_maxScreenSide)
            return "\"" + v + "\" is not WIDTHxHEIGHT in pixels (1 to " +
                   std::to_string(c_maxScreenSide) + " each)";
        // Width and height are set together, after both have passed, so a refused size changes
        // neither.
        o.width = *w;
        o.height = *h;
        return "";
    }

    LaunchOptions& _o;
};
}  // namespace

// The options are returned even when parsing failed, filled up to the mistake; callers check for
// the error first.
CommandLineResult CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLineResult result;
    result.error = Parser(result.options).Parse(args);
    return result;
}

// This text is written by hand, apart from the flag tables and the constants: a new flag or a
// changed default, such as the lab's 100 battles or levels 0-40, has to be entered here as well.
std::string CommandLine::Usage() {
    return R"(Usage: borderfall [flags]

Runs the game in a window, or headless (no window, simulated time, as fast as it goes).

  --headless            run without a window (also the case when no display is found)
  --seconds S           run S game seconds, at most 10000000 (headless: default 3; window:
                        until closed)
  --frames N            run N frames of 1/60 s instead, at most 600000000
  --seed N              seed of the game's random numbers (default 1)
  --log-level LEVEL     lowest level logged: debug, info (default), warning or error
  --data-dir DIR        folder of the stores, log and analytics (default: the player's)
  --assets DIR          the game's assets folder (default: the build's)
  --script FILE         play a headless script (see the README), then stop
  --scene NAME          start in this scene instead of the boot scene
  --console "CMD"       run a debug-console command before the run (repeatable)
  --pref KEY=VALUE      write a preference first: int, float or text (repeatable)
  --save KEY=JSON       write a save-store value first, typed by its JSON (repeatable)
  --dump FILE           write the game's state as JSON when the run ends
  --screenshot FILE     paint the last frame offscreen into a PNG (runs headless)
  --size WxH            screen size in pixels (headless default 1080x1920, window 540x960)
  --validate-assets     check the assets folder, print each failure, exit 0 or 1
  --replay FILE         play a recorded battle again and check it ends the same: exit 0, or
                        print the frame and node where it first went apart and exit 1
  --autoplay            the game plays itself headless: terms, a country, battle after battle
  --battles N           autoplay: stop after N battles (default 10, or at --seconds/--frames)
  --country NAME        autoplay: play as this country of the list (default: one by the seed)
  --balance-lab         play --battles N (default 100) battles per level between the battle AI
                        and the bot's tactics in worker processes, one per core, each playing
                        battle after battle; print a table per level, write balance.csv and
                        balance.png
  --levels A-B          balance lab: the levels to play (default 0-40)
  --out DIR             balance lab: the folder of the CSV and the chart (default: the current)
  --lab-battle LEVEL    one balance-lab battle at LEVEL (with --seed), its result on one line
  --lab-worker          balance-lab battles one after the other, a line "LEVEL SEED" each read
                        from standard input, each battle's result line printed as it ends
  --help                this text

Exit status: 0 done, 1 the run failed, 2 a bad flag, value or script line.
)";
}
