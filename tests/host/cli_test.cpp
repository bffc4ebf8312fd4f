// panelhost as a person meets it: help on standard output, bad command lines
// and bad files refused with a message and exit status 2, and what list,
// dump, run and demo print.
#include <fstream>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "host/cli/commands.h"
#include "panelhost_run.h"
#include "support.h"

namespace vorlan {
namespace {

using testing::HasSubstr;
using testing::Not;

// A line of bench's frame times: "  57 gauges ".
std::string format_gauges(size_t gauges) {
    // The count is padded to five columns, so 57 gives a newline, three spaces and "57 gauges ".
    // The count may have at most five digits: the subtraction is unsigned and would wrap for a
    // longer one. The newline ties a match to the start of a line, and the padding keeps 7 from
    // matching inside 57.
    std::string number = std::to_string(gauges);
    return "\n" + std::string(5 - number.size(), ' ') + number + " gauges ";
}

// Asking for help wins over the rest of the line, even after another option and before a gauge
// name, as in "run --frames 5 --help CLOCK". The bench row has no build condition, so its help
// must work with or without Google Benchmark.
TEST(Cli, HelpGoesToStandardOutput) {
    for (const char* line : {"--help", "-h", "help", "run --help", "list -h", "dump --help", "demo -h", "help run",
                             "run --frames 5 --help CLOCK", "bench --help"}) {
        SCOPED_TRACE(line);
        const Result result = panelhost(words(line));
        EXPECT_EQ(result.status, 0);
        EXPECT_THAT(result.out, HasSubstr("usage: panelhost"));
        EXPECT_EQ(result.err, "");
    }
    // General help lists the commands, while a command's own help lists the options it takes. The
    // two negative checks catch a help text that prints one shared option list for every command.
    EXPECT_THAT(panelhost({"--help"}).out, HasSubstr("dump"));
    EXPECT_THAT(panelhost({"run", "--help"}).out, HasSubstr("--set ID=VALUE"));
    EXPECT_THAT(panelhost({"list", "--help"}).out, Not(HasSubstr("--frames")));
    EXPECT_THAT(panelhost({"bench", "--help"}).out, HasSubstr("--repetitions N"));
    EXPECT_THAT(panelhost({"run", "--help"}).out, Not(HasSubstr("--repetitions")));
}

// A command's help tells the options it takes, and their defaults, from the
// same row its parser reads them by: every option the help names is taken,
// and the frames a command runs when --frames is not given are the ones it
// says.
TEST(Cli, EachCommandsHelpTellsWhatItsParserTakes) {
    EXPECT_THAT(panelhost({"sheet", "--help"}).out, HasSubstr("(default 90)"));
    EXPECT_THAT(panelhost({"sheet", "--help"}).out, Not(HasSubstr("(default 3)")));
    EXPECT_THAT(panelhost({"render", "--help"}).out, HasSubstr("--frames N      how many frames to run: a whole decimal number from 0 to 1000000 (default 3)"));
    for (const char* command : {"list", "dump", "run", "demo", "render", "sheet", "names", "validate", "bench", "serve", "guide"}) {
        SCOPED_TRACE(command);
        const std::string help = panelhost({command, "--help"}).out;
        for (size_t at = help.find("\n  --"); at != std::string::npos; at = help.find("\n  --", at + 1)) {
            const size_t      end    = help.find_first_of(" \n", at + 3);
            const std::string option = help.substr(at + 3, end - at - 3);
            if (option == "--help") continue;
            // A flag's help goes on after two spaces; a value's word after one.
            const bool flag = help.compare(end, 2, "  ") == 0;
            // The option unknown after it stops the command line before anything runs.
            const Result given = panelhost({command, flag ? option : option + "=x", "--no-such-option"});
            EXPECT_EQ(given.status, 2);
            EXPECT_THAT(given.err, Not(HasSubstr("takes no option " + option))) << option;
        }
    }
}

TEST(Cli, BadCommandLinesAreRefusedWithTheReason) {
    struct Case {
        const char* line;
        const char* says;
    };
    const Case cases[] = {
        {"", "no command given"},
        {"bogus", "unknown command 'bogus'"},
        {"help bogus", "no command 'bogus'"},
        {"list CLOCK", "list takes no gauge names, and 'CLOCK' is one"},
        {"list --frames 5", "list takes no option --frames"},
        {"demo --set 0x16C=0", "demo takes no option --set"},
        {"demo BOGUS", "demo takes no gauge names, and 'BOGUS' is one"},
        {"run --bogus CLOCK", "run takes no option --bogus"},
        {"run", "run needs at least one gauge name"},
        {"dump", "dump needs at least one gauge name"},
        {"run --set 0x16C=nan CLOCK", "'nan' is not a finite number"},
        {"run --set 0x16C=inf CLOCK", "'inf' is not a finite number"},
        {"run --set 0x16C=-infinity CLOCK", "'-infinity' is not a finite number"},
        {"run --set 0x1=nan CLOCK", "'nan' is not a finite number"},
        {"run --set 0x16C=1e999 CLOCK", "'1e999' is not a finite number"},
        {"run --set 0x16C=0x1p3 CLOCK", "'0x1p3' is not a decimal number"},
        {"run --set 0x16C= CLOCK", "'' is not a decimal number"},
        {"run --set 0554=1 CLOCK", "'0554' is not a variable id: a leading zero is not taken as octal; write 554 or 0x22A"},
        {"run --set 0x100000000=1 CLOCK", "'0x100000000' is not a variable id: ids go up to 0xFFFFFFFF"},
        {"run --set -1=1 CLOCK", "'-1' is not a variable id"},
        {"run --set 0x16C CLOCK", "--set takes ID=VALUE"},
        {"run --frames 1e3 CLOCK", "--frames takes a whole decimal number from 0 to 1000000, not '1e3'"},
        {"run --frames 0x10 CLOCK", "--frames takes a whole decimal number from 0 to 1000000, not '0x10'"},
        {"run --frames 010 CLOCK", "--frames takes a whole decimal number from 0 to 1000000, not '010'"},
        {"run --frames -1 CLOCK", "--frames takes a whole decimal number from 0 to 1000000, not '-1'"},
        {"run --frames 1000001 CLOCK", "--frames takes a whole decimal number from 0 to 1000000, not '1000001'"},
        {"run --frames 2 --frames 3 CLOCK", "--frames is given twice"},
        {"list --module", "--module needs a value"},
        {"list --module a.gau --module b.gau", "--module is given twice"},
        {"run --set batery_master=1 CLOCK", "'batery_master' is no variable name or id (did you mean battery_master?)"},
        {"run --set battery_master_toggle=1 CLOCK", "'battery_master_toggle' is a key event, not a variable"},
        {"run flight.scn CLOCK", "run flies a scenario or places gauges, not both: 'flight.scn' is a scenario file"},
        {"run one.scn ./two", "run takes one scenario file, and './two' is a second"},
        {"run --frames 3 flight.scn", "--frames is for placed gauges"},
        {"run --panel a.cfg --panel b.cfg CLOCK", "--panel is given twice"},
        {"list --panel a.cfg", "list takes no option --panel"},
        {"run --pictures shots CLOCK", "--pictures is for a scenario's snapshots"},
        {"list --wav a.wav", "list takes no option --wav"},
        {"run --wav", "--wav needs a value"},
        {"run --wav= CLOCK", "--wav needs a file name"},
        {"demo --wav a.wav --wav b.wav", "--wav is given twice"},
        {"run --sound-folder . CLOCK", "--sound-folder names where the sounds to mix lie: it goes with --wav"},
        {"demo --wav a.wav --sound-folder= ", "--sound-folder needs a folder name"},
        {"validate a.gau b.gau", "the module is given twice"},
        {"validate a.gau --module b.gau", "the module is given twice"},
        {"validate --rounds 0", "--rounds takes a whole decimal number from 1 to 1000000, not '0'"},
        {"validate --rounds 1e3", "--rounds takes a whole decimal number from 1 to 1000000, not '1e3'"},
        {"validate --seed -1", "--seed takes a whole decimal number from 0 to 18446744073709551615, not '-1'"},
        {"validate --seed 18446744073709551616", "--seed takes a whole decimal number"},
        {"validate --seed 1 --seed 2", "--seed is given twice"},
        {"validate --jobs 0", "--jobs takes a whole decimal number from 1 to 256, not '0'"},
        {"validate --frames 3", "validate takes no option --frames"},
        {"run --seed 3 CLOCK", "run takes no option --seed"},
        {"bench CLOCK", "bench takes no gauge names, and 'CLOCK' is one"},
        {"bench --frames 5", "bench takes no option --frames"},
        {"run --repetitions 3 CLOCK", "run takes no option --repetitions"},
        {"bench --repetitions 0", "--repetitions takes a whole decimal number from 1 to 100, not '0'"},
        {"bench --repetitions 101", "--repetitions takes a whole decimal number from 1 to 100, not '101'"},
        {"bench --repetitions 07", "--repetitions takes a whole decimal number from 1 to 100, not '07'"},
        {"bench --repetitions 2.5", "--repetitions takes a whole decimal number from 1 to 100, not '2.5'"},
        {"bench --repetitions 2 --repetitions 3", "--repetitions is given twice"},
        {"bench --min-time 0", "--min-time takes a number of seconds above 0 up to 60 (as in 0.5), not '0'"},
        {"bench --min-time -1", "--min-time takes a number of seconds above 0 up to 60 (as in 0.5), not '-1'"},
        {"bench --min-time nan", "--min-time takes a number of seconds above 0 up to 60 (as in 0.5), not 'nan'"},
        {"bench --min-time 61", "--min-time takes a number of seconds above 0 up to 60 (as in 0.5), not '61'"},
        {"bench --min-time 1s", "--min-time takes a number of seconds above 0 up to 60 (as in 0.5), not '1s'"},
        {"bench --min-time 1 --min-time 2", "--min-time is given twice"},
        {"guide", "guide needs -o FOLDER, the folder to write into"},
        {"guide -o pages CLOCK", "guide takes no gauge names, and 'CLOCK' is one"},
        {"guide -o a -o b", "-o is given twice"},
        {"guide --set battery_master=1 -o pages", "guide takes no option --set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Result result = panelhost(words(c.line));
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.err, HasSubstr(std::string("panelhost: ") + c.says));
        EXPECT_THAT(result.err, HasSubstr("usage: panelhost"));
        EXPECT_EQ(result.out, "");
    }
}

// Four spellings of one setting: 0x16C is 256 + 96 + 12 = 364, the case of the hex prefix and
// digits does not matter, and an option's value may follow a space or an equals sign. A variable's
// value may have a fraction or an exponent (1.0, 1e0), which a frame count may not.
TEST(Cli, GoodNumbersAreTakenAsWritten) {
    // 364 is 0x16C, the battery master: with it on, the clock keeps the hum.
    // A name is as good as the id.
    for (const char* line : {"run --frames 2 --set 364=1 CLOCK", "run --frames=2 --set=0x16c=1.0 CLOCK",
                             "run --frames 2 --set 0X16C=1e0 CLOCK", "run --frames 2 --set battery_master=1 CLOCK"}) {
        SCOPED_TRACE(line);
        const Result result = panelhost(words(line));
        EXPECT_EQ(result.status, 0) << result.err;
        // This shows that the value reached the right variable: the clock prints "sound stop" when
        // it runs without power, so a setting that was accepted but lost, or sent to another id,
        // would bring that line back.
        EXPECT_THAT(result.out, Not(HasSubstr("sound stop")));
        // A single repeated frame has its own wording; a longer stretch is printed as a range,
        // such as "frames 2 to 40".
        EXPECT_THAT(result.out, HasSubstr("frame 2 (tick 2): as frame 1"));
    }
}

TEST(Cli, ErrorsNameTheFileTheUserGave) {
    // The bare file names below, here and in the arguments given to panelhost, are all relative to
    // this folder, so it has to be set up first.
    InFolder here("vorlan-cli-files");
    // A working module under another name shows which name the messages use: they must say
    // copy.gau, as typed, and not the name of the file it was copied from.
    std::filesystem::copy_file(module_beside_program(), "copy.gau");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before panelhost tries to load the file. It has a module's name but not a module's contents.
    std::ofstream("Vorlan.gau") << "not a module\n";
#if defined(_WIN32)
    // A real library that the system can load but that is no gauge module. It gets past the
    // loader, so the refusal has to come from the search for Linkage, unlike the text file, which
    // fails to load at all.
    const std::filesystem::path library = module_beside_program().parent_path() / "FSSound.dll";
#else
    const std::filesystem::path library = module_beside_program().parent_path() / "libFSSound.so";
#endif

    // A relative name is the file in the current folder.
    const Result listed = panelhost({"list", "--module", "copy.gau"});
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_THAT(listed.out, HasSubstr("CLOCK"));

    struct Case {
        std::vector<std::string> args;
        std::string              says;
    };
    // Every command that takes a module here meets the file that will not load. The other rows
    // cover a missing file, a folder, a library without the export, and a gauge name the module
    // lacks.
    const Case cases[] = {
        {{"list", "--module", "Vorlan.gau"}, "panelhost: Vorlan.gau: cannot load the module"},
        {{"run", "--module", "Vorlan.gau", "CLOCK"}, "panelhost: Vorlan.gau: cannot load the module"},
        {{"dump", "--module", "Vorlan.gau", "CLOCK"}, "panelhost: Vorlan.gau: cannot load the module"},
        {{"demo", "--module", "Vorlan.gau"}, "panelhost: Vorlan.gau: cannot load the module"},
        {{"bench", "--module", "Vorlan.gau"}, "panelhost: Vorlan.gau: cannot load the module"},
        {{"list", "--module", "missing.gau"}, "panelhost: missing.gau: no such module file"},
        {{"list", "--module", "."}, "panelhost: .: not a module file"},
        {{"run", "--module", library.string(), "CLOCK"}, "it exports no Linkage"},
        {{"run", "--module", "copy.gau", "NO_SUCH"}, "no gauge named 'NO_SUCH' in copy.gau"},
        {{"dump", "--module", "copy.gau", "CLOCK", "NO_SUCH"}, "no gauge named 'NO_SUCH' in copy.gau"},
    };
    for (const Case& c : cases) {
        // Each row needs at least three arguments, since the trace prints the command and the
        // third one, here the module's name.
        SCOPED_TRACE(c.args[0] + " " + c.args[2]);
        const Result result = panelhost(c.args);
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.err, HasSubstr(c.says));
        EXPECT_THAT(result.err, Not(HasSubstr("vorlan-modules")));  // the host's private copy
        // In the dump row CLOCK is a good name and NO_SUCH is not. Empty output means that all
        // names are looked up before the first gauge is printed.
        EXPECT_EQ(result.out, "");
    }
}

// A panel configuration or a scenario is a regular file of a few
// kilobytes: a device, a FIFO or a file of megabytes is refused by its kind
// or its size before it is read, and a name of megabytes gets no
// suggestion worked out letter by letter.
TEST(Cli, FilesAreReadOnlyWhenTheyAreTextFilesOfASaneSize) {
    InFolder here("vorlan-cli-kinds");
    std::ofstream("large.cfg") << std::string(2 << 20, ';');
    std::ofstream("large.scn") << std::string(2 << 20, '#');
    std::ofstream("small.cfg") << "[Window00]\nsize_mm=100,100\ngauge00=Vorlan!CLOCK, 0, 0\n";
    struct Case {
        std::vector<std::string> args;
        std::string              says;
    };
    std::vector<Case> cases = {
        {{"run", "--panel", "large.cfg", "CLOCK"}, "large.cfg: cannot read the panel configuration: larger than 1024 KB"},
        {{"run", "large.scn"}, "large.scn: cannot read the scenario: larger than 1024 KB"},
        {{"run", "--panel", ".", "CLOCK"}, ".: cannot read the panel configuration: a folder"},
        {{"run", std::string(4 << 20, 'A')}, "no gauge named 'AAAA"},
        // The system would open small.cfg, which is not what was named.
        {{"run", "--panel", std::string("small.cfg\0.x", 12), "CLOCK"}, "a name with a NUL byte in it names no file"},
    };
#if !defined(_WIN32)
    ASSERT_EQ(mkfifo("pipe.cfg", 0600), 0);
    std::ofstream("piped.scn") << "panel pipe.cfg\nrun 1\n";
    cases.push_back({{"run", "--panel", "/dev/zero", "CLOCK"}, "/dev/zero: cannot read the panel configuration: not a regular file"});
    cases.push_back({{"run", "--panel", "pipe.cfg", "CLOCK"}, "pipe.cfg: cannot read the panel configuration: not a regular file"});
    cases.push_back({{"run", "piped.scn"}, "piped.scn:1: pipe.cfg: cannot read the panel configuration: not a regular file"});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back().substr(0, 20));
        const Result result = panelhost(c.args);
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.err, HasSubstr(c.says));
        EXPECT_THAT(result.err, Not(HasSubstr("did you mean")));
    }
}

TEST(Cli, RunShowsRepeatedLinesOncePerRunOfFrames) {
    // Without power the clock stops the hum every frame; nothing else moves.
    const Result quiet = panelhost(words("run --frames 40 CLOCK"));
    // Without a good exit the checks below would only repeat the failure, so the test ends here
    // and shows what panelhost said.
    ASSERT_EQ(quiet.status, 0) << quiet.err;
    // The clock asks for the stop on each of the 40 frames, but frames 2 to 40 are folded into one
    // line, so the text appears once, for frame 1.
    EXPECT_EQ(count_of(quiet.out, "sound stop Sound\\Vorlan_inverters.wav"), 1);
    EXPECT_THAT(quiet.out, HasSubstr("frames 2 to 40 (ticks 2 to 40): each as frame 1\n"));
    // Both lines are matched as one string, so the free must come directly after the line that
    // ends in "stop", and not merely somewhere in the output.
    EXPECT_THAT(quiet.out, HasSubstr("stop\n  sound free Sound\\Vorlan_inverters.wav\n"));

    // A change shows in its own frame; what did not change is counted.
    const Result clicked = panelhost(words("run --frames 3 --set 0x16C=1 FLOOD_SW FLOOD_SW STARTER_PRESS"));
    ASSERT_EQ(clicked.status, 0) << clicked.err;
    // A gauge placed twice gets #1 and #2 to tell its lines apart; STARTER_PRESS, placed once,
    // keeps its plain name.
    EXPECT_THAT(clicked.out, HasSubstr("  FLOOD_SW#1  1 image"));
    EXPECT_THAT(clicked.out, HasSubstr("  FLOOD_SW#2  2 icon"));
    EXPECT_THAT(clicked.out, HasSubstr("  STARTER_PRESS  3 needle"));
    // Loads and frees have to balance: two of each. A sound left loaded at the end, or freed
    // twice, would make the counts differ.
    EXPECT_EQ(count_of(clicked.out, "sound load Sound\\Vorlan_click.wav"), 2);
    EXPECT_EQ(count_of(clicked.out, "sound free Sound\\Vorlan_click.wav"), 2);
}

// The Linux panelhost mixes the sounds of a run, of a flight and of the
// demo into a track; the Windows one says it cannot.
TEST(Cli, WavWritesTheSoundTrack) {
    InFolder here("vorlan-cli-wav");
    // Above the maximum speed the clacker is asked for on every frame; its
    // one-second passes begin at ticks 1 and 19, and the second plays out
    // after the last frame.
    const std::string clacking = "--set 0x16C=1 --set 0x3F=44800 --set 0x3D=400";
    // The scenario runs 35 ticks, the same as the --frames 35 run below, so both tracks must have
    // the same listing and the same size. It is written ahead of the platform branches because
    // both of them use it.
    here.write("clacking.scn",
               "place CLOCK\n"
               "place OVRSPD_WARN\n"
               "run 35\n"
               "expect sound Vorlan_overspeed.wav\n");
#if defined(_WIN32)
    // One line for each way to ask for a track: placed gauges, a scenario and the demo. All three
    // must be refused, and none may leave a file behind.
    for (const std::string line : {"run --frames 3 --wav run.wav CLOCK", "run --wav run.wav clacking.scn",
                                   "demo --wav run.wav"}) {
        SCOPED_TRACE(line);
        const Result refused = panelhost(words(line));
        EXPECT_EQ(refused.status, 2);
        EXPECT_THAT(refused.err,
                    HasSubstr("panelhost: --wav: this Windows build of panelhost cannot write a sound track"));
        EXPECT_FALSE(std::filesystem::exists("run.wav"));
    }
#else
    // The %s takes the track's file name. At 18 ticks a second, tick 1 lies at 1/18 s, printed as
    // 0.06. The second pass begins at tick 19 and lasts 18 ticks, so the track is 37 ticks long,
    // or 2.06 s, printed as 2.1.
    const std::string listing =
        "\nsound track: %s, 2.1 s of 16-bit mono at 22050 Hz, from tick 0\n"
        "  the module asked to play:\n"
        "      0.06 s  tick      1  Sound\\Vorlan_overspeed.wav, asked for on 35 ticks in a row\n";
    const Result run = panelhost(words("run --frames 35 " + clacking + " --wav run.wav CLOCK OVRSPD_WARN"));
    ASSERT_EQ(run.status, 0) << run.err;
    // Matching the end of the output makes the listing the last thing printed, and proves that no
    // other sound is listed after the clacker.
    EXPECT_THAT(run.out, testing::EndsWith(cli::format(listing.c_str(), "run.wav")));
    // One tick is 22050 / 18 = 1225 samples of two bytes. The 37 ticks make 90650 bytes, and the
    // 44-byte header brings the file to 90694. Had the track been cut at the last frame, the file
    // would be shorter.
    EXPECT_EQ(std::filesystem::file_size("run.wav"), 44u + 37 * 1225 * 2) << "a WAV header and 37 ticks of 16 bits";

    // The settings come from the command line and the gauges from the scenario; the two together
    // must sound the same as the placed run.
    const Result flown = panelhost(words("run " + clacking + " --wav flown.wav clacking.scn"));
    ASSERT_EQ(flown.status, 0) << flown.err;
    EXPECT_THAT(flown.out, testing::EndsWith(cli::format(listing.c_str(), "flown.wav")));
    EXPECT_EQ(std::filesystem::file_size("flown.wav"), std::filesystem::file_size("run.wav"));

    // A run without sounds still gets a track and a listing. With one decimal, three ticks (0.17
    // s) and four (0.22 s) both print as 0.2, so this checks the wording rather than the exact
    // length.
    const Result quiet = panelhost(words("run --frames 3 --wav quiet.wav FLOOD_SW"));
    EXPECT_THAT(quiet.out, testing::EndsWith("\nsound track: quiet.wav, 0.2 s of 16-bit mono at 22050 Hz, from tick 0\n"
                                             "  the module asked to play nothing\n"));

    // This folder serves two rows: as a sound folder that holds no Sound, and as a track name that
    // turns out to be a folder.
    std::filesystem::create_directories("empty");
    struct Case {
        const char* line;
        const char* says;
    };
    // A track that cannot be made must be refused up front, not after a long flight. The missing
    // folder is tried with placed gauges and with a scenario, and both must give the same reason.
    const Case cases[] = {
        {"run --wav run.wav --sound-folder empty CLOCK",
         "panelhost: no sound pack in empty: there is no empty/Sound (--sound-folder names the folder that holds Sound/)"},
        {"run --wav no_such_folder/run.wav CLOCK", "panelhost: cannot write the sound track to no_such_folder/run.wav: "
                                                   "there is no folder"},
        {"run --wav no_such_folder/run.wav clacking.scn", "panelhost: cannot write the sound track to "
                                                          "no_such_folder/run.wav: there is no folder"},
        {"demo --wav empty", "panelhost: cannot write the sound track to empty: it is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Result result = panelhost(words(c.line));
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.err, HasSubstr(c.says));
        EXPECT_EQ(result.out, "") << "refused before anything ran";
    }
#endif
}

TEST(Cli, ListAndDumpReadTheRecords) {
    const Result listed = panelhost({"list"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    // The match includes the spacing between the columns, so a change to the table's layout has to
    // be made here too.
    EXPECT_THAT(listed.out, HasSubstr(" CLOCK              yes            5      5     5     0\n"));

    const Result dumped = panelhost({"dump", "CLOCK", "FLOOD_SW"});
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    // The background's size is its bitmap's, as the art beside the module has it.
    const BitmapSize face = bitmap_size(art_folder_of(module_beside_program()), 8960);
    // A width of 0 would leave nothing worth comparing the dump with.
    ASSERT_GT(face.width, 0);
    EXPECT_THAT(dumped.out, HasSubstr("CLOCK: record version 800, 100 mm wide, user data 0, a service function, " +
                                      cli::format("background %d x %d pixels\n", face.width, face.height)));
    // "in 2" names the element's parent. The value is a simulator variable, so it is printed with
    // its id and name; the knob's value further down comes from a function and is printed as just
    // that word.
    EXPECT_THAT(dumped.out, HasSubstr("    3 needle \"hour hand\" in 2, bitmap 8992 at 154,148 pivot 11,11 flags 0x4003; "
                                      "value: sim 0x6 clock_hour; table of 25 rows; no turn limit\n"));
    // At 3 o'clock the hour hand has turned 3 x 30 = 90 degrees. Its point lies 113 pixels
    // straight to the right of the needle's position at 154,148, which is why only x differs.
    EXPECT_THAT(dumped.out, HasSubstr("        row  4: 3 at 267,148, 90.0 degrees\n"));
    // This mouse row sends a key event, printed with its id and name. The FLOOD_SW row below, with
    // the same flags, calls a function instead, so both kinds of action are covered.
    EXPECT_THAT(dumped.out, HasSubstr("    6 child      box 202,13 51x48 cursor hand help 0x0 flags 0x20000000 key "
                                      "event 0x1007D clock_button\n"));
    EXPECT_THAT(dumped.out, HasSubstr("    2 icon   \"flood light knob\" in 1, bitmap 2400 (2 bitmaps) at 0,0 flags 0x3; "
                                      "value: function\n"));
    EXPECT_THAT(dumped.out, HasSubstr("    2 child      box 0,0 54x54 cursor hand help 0x0 flags 0x20000000 function\n"));
}

// What the figures are is the benchmarks' business; that every figure and
// ratio is there, measured in the one run, is this test's.
TEST(Cli, BenchPrintsEveryFigureAndRatio) {
    const Result bench = panelhost(words("bench --repetitions 1 --min-time 0.001"));
#if VORLAN_HAVE_BENCHMARK
    ASSERT_EQ(bench.status, 0) << bench.err;
    const size_t gauges = Panel().module().gauges().size();
    EXPECT_THAT(bench.out, HasSubstr(std::to_string(gauges) + " gauges, each placed once in table order\n"));
    EXPECT_THAT(bench.out, HasSubstr("load average"));
    for (const char* figure :
         {"logic frame of the full panel, host included ", "  frames a second ", "  against real time (18 ticks a second) ",
          " times as fast\n", "  an hour of flight (64,800 ticks) ", "\nthe frame against its floor: ",
          "  the frame, host included ", "  the module's share alone (the floor) ", "  the frame against the floor ",
          "  the host's own share against the floor ",
          "frame time by gauges placed (the first of the table)\n", "    1 gauge ", "   10 gauges ",
          "render of the full panel, every element drawn ", " pixels, the bitmaps loaded once",
          "  against a picture at 60 frames a second (16.7 ms) ", "a logic frame and the redraw of what it changed ",
          "a redraw when nothing changed ", "  against a full render ", "a logic frame of the full panel in 10 us or less ",
          "the full panel's frame within 1.2 times its floor ", "the full panel rendered in 16 ms or less "})
        EXPECT_THAT(bench.out, HasSubstr(figure));
    EXPECT_THAT(bench.out, HasSubstr(format_gauges((gauges + 1) / 2)));
    EXPECT_THAT(bench.out, HasSubstr(format_gauges(gauges)));
    EXPECT_THAT(bench.err, HasSubstr("bench: 7 of 7 done: render/unchanged:" + std::to_string(gauges) + "\n"));
    EXPECT_THAT(bench.err, HasSubstr("bench: the frame against its floor done\n"));
#else
    EXPECT_EQ(bench.status, 2);  // as serve says it has no live panel: what this build cannot do
    EXPECT_THAT(bench.err, HasSubstr("built without Google Benchmark"));
#endif
}

TEST(Cli, DemoReachesEveryStep) {
    const Result demo = panelhost({"demo"});
    EXPECT_EQ(demo.status, 0) << demo.err;
    // The newline in front keeps a larger count, such as 17 of 17, from matching.
    EXPECT_THAT(demo.out, HasSubstr("\n7 of 7 steps reached.\n"));
    EXPECT_THAT(demo.out, Not(HasSubstr("not reached")));
    // The value sent with the event is printed in brackets after its name, here 0.
    EXPECT_THAT(demo.out, HasSubstr("simulator receives key event 0x102C1 battery_master_toggle (0)"));
}

}  // namespace
}  // namespace vorlan
