#include "TessalySim.h"

#include "CameraConnection.h"
#include "Figures.h"
#include "ScriptedHead.h"
#include "Suggestions.h"

#include "Quillon/Settings.h"

#include "platform/WindowMessages.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace tessaly::sim {

namespace {

std::vector<std::string> Words(const std::string& line)
{
    std::string text = line.substr(0, line.find('#'));
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

long long Integer(const std::string& text, const char* what)
{
    long long value = 0;
    int base = 10;
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && digits.front() == '-') {
        negative = true;
        digits.remove_prefix(1);
    }
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.remove_prefix(2);
    }
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
        throw ScenarioError(std::string("bad ") + what + " '" + text + "'");
    return negative ? -value : value;
}

double Decimal(const std::string& text, const char* what)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size())
        throw ScenarioError(std::string("bad ") + what + " '" + text + "'");
    return value;
}

void ExpectCount(const std::vector<std::string>& words, std::size_t count)
{
    if (words.size() != count)
        throw ScenarioError("'" + words[0] + "' takes " + std::to_string(count - 1) + " argument(s)");
}

const char* AnswerName(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Ok:
        return "ok";
    case MessageAnswer::Cancel:
        return "cancel";
    case MessageAnswer::Yes:
        return "yes";
    case MessageAnswer::No:
        return "no";
    }
    return "ok";
}

std::string OneLine(const std::string& text)
{
    std::string result;
    for (char c : text) {
        if (c == '\n')
            result += "\\n";
        else
            result += c;
    }
    return result;
}

std::string Number(double value, const char* format)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

int RotationFromText(const std::string& text)
{
    if (text == "halfPi")
        return 1;
    if (text == "pi")
        return 2;
    if (text == "threeHalvesPi")
        return 3;
    return 0;
}

} // namespace

TessalySim::TessalySim(std::ostream& out, HarnessOptions options) : options(options), log(out, scheduler)
{
    window.SetHandler([this](std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
        if (core && !ended)
            core->OnMessage(message, wParam, lParam);
    });
    timers.SetHandler([this](int id) {
        if (core && !ended)
            core->OnTimer(id);
    });
    scheduler.SetAfterTask([this] { AfterStep(); });
}

TessalySim::~TessalySim()
{
    log.Close();
}

void TessalySim::RunLine(const std::string& line)
{
    const std::vector<std::string> words = Words(line);
    if (words.empty())
        return;
    Run(words);
}

void TessalySim::Run(const std::vector<std::string>& words)
{
    const std::string& command = words[0];
    if (command == "screen" || command == "camera" || command == "period") {
        Configure(words);
        return;
    }
    if (command == "answer") {
        ExpectCount(words, 2);
        const std::string& answer = words[1];
        if (answer == "yes")
            answers.push_back(MessageAnswer::Yes);
        else if (answer == "no")
            answers.push_back(MessageAnswer::No);
        else if (answer == "ok")
            answers.push_back(MessageAnswer::Ok);
        else if (answer == "cancel")
            answers.push_back(MessageAnswer::Cancel);
        else
            throw ScenarioError("bad answer '" + answer + "'");
        return;
    }
    if (command == "wait") {
        ExpectCount(words, 2);
        const long long ms = Integer(words[1], "time");
        if (ms < 0)
            throw ScenarioError("negative time");
        EnsureCore();
        scheduler.Advance(ms);
        return;
    }

    static const std::vector<std::string> known{
        "start",   "frame",   "switch",     "mouse",   "set",  "unplug",  "plug",
        "suspend", "resume",  "quit",       "command", "key",  "element", "desktop-icons",
        "edit",    "profile", "print-file", "folder",  "disk", "kill",    "pointing-test"};
    if (std::find(known.begin(), known.end(), command) == known.end())
        throw ScenarioError("unknown command '" + command + "'");
    EnsureCore();
    if (command == "frame") {
        Frame(words);
        return;
    }
    if (command == "pointing-test") {
        PointingTest(words);
        return;
    }
    if (command == "set") {
        Set(words);
        if (!started)
            startupSettings.push_back(words);
        return;
    }
    if (command == "switch") {
        ExpectCount(words, 2);
        camera->SetSwitchState(static_cast<int>(Integer(words[1], "switch state")));
        return;
    }
    if (command == "command") {
        ExpectCount(words, 2);
        const long long number = Integer(words[1], "command number");
        if (!ended)
            window.PostMessage(platform::UM_COMMAND, static_cast<std::uintptr_t>(number), 0);
        AfterStep();
        return;
    }
    if (command == "key") {
        Key(words);
        return;
    }
    if (command == "element") {
        Element(words);
        return;
    }
    if (command == "desktop-icons") {
        DesktopIcons(words);
        return;
    }
    if (command == "edit") {
        Edit(words);
        return;
    }
    if (command == "profile") {
        Profile(words);
        return;
    }
    if (command == "print-file") {
        PrintFile(words);
        return;
    }
    if (command == "folder") {
        Folder(words);
        return;
    }
    if (command == "disk") {
        Disk(words);
        return;
    }
    if (command == "mouse") {
        ExpectCount(words, 3);
        desktop->MoveByUser(static_cast<int>(Integer(words[1], "x")),
                            static_cast<int>(Integer(words[2], "y")));
        return;
    }
    ExpectCount(words, 1);
    if (ended)
        return;
    if (command == "start") {
        Start();
    } else if (command == "unplug") {
        camera->Detach();
        if (started)
            core->OnDeviceChange(DeviceRemoveComplete);
    } else if (command == "plug") {
        camera->Attach(cameraIdentity.value_or(Quillon::CameraConfigurationData{4, 2, 1, 1234}));
        if (started)
            core->OnDeviceChange(DeviceArrival);
    } else if (command == "suspend") {
        if (started)
            core->OnPowerBroadcast(PowerSuspend);
    } else if (command == "resume") {
        if (started)
            core->OnPowerBroadcast(PowerResumeSuspend);
    } else if (command == "quit") {
        if (started)
            core->OnCancel();
    } else if (command == "kill") {
        if (started)
            Kill();
        return;
    }
    AfterStep();
}

void TessalySim::Configure(const std::vector<std::string>& words)
{
    if (core)
        throw ScenarioError("'" + words[0] + "' must come before start");
    if (words[0] == "screen") {
        ExpectCount(words, 3);
        screenWidth = static_cast<int>(Integer(words[1], "width"));
        screenHeight = static_cast<int>(Integer(words[2], "height"));
        if (screenWidth <= 0 || screenHeight <= 0)
            throw ScenarioError("screen size must be positive");
    } else if (words[0] == "period") {
        ExpectCount(words, 2);
        periodMs = static_cast<int>(Integer(words[1], "period"));
        if (periodMs < 0)
            throw ScenarioError("negative period");
    } else if (words.size() == 2 && words[1] == "none") {
        cameraIdentity.reset();
    } else {
        ExpectCount(words, 5);
        cameraIdentity =
            Quillon::CameraConfigurationData{static_cast<int>(Integer(words[1], "revision")),
                                             static_cast<int>(Integer(words[2], "model type")),
                                             static_cast<int>(Integer(words[3], "model version")),
                                             static_cast<std::uint32_t>(Integer(words[4], "serial number"))};
    }
}

void TessalySim::EnsureCore()
{
    if (core)
        return;
    desktop = std::make_unique<platform::sim::SimDesktop>(log, screenWidth, screenHeight);
    workers = std::make_unique<SimWorkers>(scheduler);
    if (options.trace)
        workers->SetTrace(this);
    auto simCamera = std::make_unique<platform::sim::SimCamera>(log);
    if (cameraIdentity)
        simCamera->Attach(*cameraIdentity);
    camera = simCamera.get();
    core = std::make_unique<MainWindowCore>(MainWindowServices{clock, *desktop, window, *this, *workers,
                                                               timers, cursors, accessibility, &keyboardHook,
                                                               [this] {
                                                                   for (const auto& words : startupSettings)
                                                                       Set(words);
                                                               },
                                                               LinuxPlatformKind, nullptr, &disk},
                                            std::move(simCamera));
    store = std::make_unique<platform::sim::SimSettingsStore>();
    if (options.trace)
        core->Steps().SetPositionTrace(
            [this](double x, double y) { log.Event("pos " + Number(x, "%.3f") + ' ' + Number(y, "%.3f")); });
}

void TessalySim::Start()
{
    if (started)
        throw ScenarioError("'start' given twice");
    started = true;
    core->OnInitDialog();
}

void TessalySim::Kill()
{
    // Nothing of the quit path runs (no save, no init file); what the process held goes with it, and the
    // next start is a new Tessaly on the same folder and store.
    core.reset();
    workers.reset();
    timers.KillAll();
    window.Clear();
    camera = nullptr;
    started = false;
    startupSettings.clear();
    log.Event("killed");
}

void TessalySim::Frame(const std::vector<std::string>& words)
{
    std::vector<Quillon::ObjectDescription> objects;
    for (std::size_t i = 1; i < words.size(); ++i) {
        std::vector<std::string> fields;
        std::stringstream parts(words[i]);
        for (std::string field; std::getline(parts, field, ',');)
            fields.push_back(field);
        if (fields.size() != 5)
            throw ScenarioError("object '" + words[i] + "' is not X,Y,AREA,W,H");
        Quillon::ObjectDescription object;
        object.x = Decimal(fields[0], "x");
        object.y = Decimal(fields[1], "y");
        object.centerMassX = object.x;
        object.centerMassY = object.y;
        object.area = static_cast<float>(Decimal(fields[2], "area"));
        object.width = static_cast<float>(Decimal(fields[3], "width"));
        const double height = Decimal(fields[4], "height");
        if (object.area < 0 || object.width < 0 || height < 0)
            throw ScenarioError("object '" + words[i] + "' has a negative size");
        object.height = static_cast<unsigned>(height);
        objects.push_back(object);
    }
    if (!ended && camera->Deliver(objects)) {
        workers->OnFrameQueued();
        AfterStep();
    }
    scheduler.Advance(periodMs);
}

void TessalySim::HeadFrame(double x, double y)
{
    Quillon::ObjectDescription dot;
    dot.x = dot.centerMassX = x;
    dot.y = dot.centerMassY = y;
    dot.area = 80.0f;
    dot.width = 10.0f;
    dot.height = 10;
    if (!ended && camera->Deliver({dot})) {
        workers->OnFrameQueued();
        AfterStep();
    }
    scheduler.Advance(periodMs);
}

void TessalySim::PointingTest(const std::vector<std::string>& words)
{
    pointing::HeadScript script;
    for (std::size_t i = 1; i + 1 < words.size(); i += 2) {
        const std::string& name = words[i];
        const double value = Decimal(words[i + 1], name.c_str());
        if (name == "tremor" && value >= 0)
            script.tremor = value;
        else if (name == "aim" && value >= 0)
            script.aimSpread = value;
        else if (name == "reach" && value > 0)
            script.reachMs = value;
        else if (name == "dwell" && value > 0)
            script.dwellMs = value;
        else if (name == "seed" && value >= 0)
            script.seed = static_cast<std::uint32_t>(value);
        else
            throw ScenarioError("bad pointing-test option '" + name + " " + words[i + 1] + "'");
    }
    if (words.size() % 2 == 0)
        throw ScenarioError("pointing-test takes NAME VALUE pairs");
    if (!started || ended || periodMs <= 0)
        throw ScenarioError("pointing-test needs a started Tessaly and a frame period");

    // The head is still at the camera's centre, then turns a little each way: how far the cursor goes per
    // camera pixel (and which way) is read off, as a user learns it.
    const int revision = cameraIdentity ? cameraIdentity->GetHardwareRevision() : 4;
    double headX = Quillon::Settings::GetMaxScanLineWidth(revision) / 2.0;
    double headY = Quillon::Settings::GetMaxNumScanLines(revision) / 2.0;
    log.SetQuiet(true);
    // The tracker takes a dot that moves: the head sways a little at first.
    for (int i = 0; i < 200 / periodMs; ++i)
        HeadFrame(headX + (i % 2 == 0 ? 0.5 : -0.5), headY);
    const auto settle = [&](double x, double y) {
        for (int i = 0; i < 1000 / periodMs; ++i)
            HeadFrame(x, y);
        return desktop->GetCursorPos();
    };
    const platform::Point before = settle(headX, headY);
    const platform::Point after = settle(headX + 10.0, headY + 10.0);
    headX += 10.0;
    headY += 10.0;
    const double gainX = (after.x - before.x) / 10.0;
    const double gainY = (after.y - before.y) / 10.0;
    if (std::abs(gainX) < 0.1 || std::abs(gainY) < 0.1) {
        log.SetQuiet(false);
        throw ScenarioError("pointing-test: the cursor does not follow the head");
    }

    const std::vector<pointing::Condition> fitted = pointing::FitConditions(screenWidth, screenHeight, 24);
    std::vector<pointing::Condition> ordered;
    for (int i : pointing::ConditionOrder(script.seed, static_cast<int>(fitted.size())))
        ordered.push_back(fitted[i]);
    pointing::TappingRun run(ordered, {screenWidth / 2.0, screenHeight / 2.0});
    std::mt19937 random(script.seed);
    std::normal_distribution<double> normal;
    const double startMs = static_cast<double>(scheduler.NowMs());
    // The head turns so that the cursor follows a minimum-jerk path to a point near the target, then
    // rests there, trembling, until the dwell selects where the cursor is.
    constexpr double Follow = 0.2;
    const auto step = [&](double wantX, double wantY) {
        const platform::Point cursor = desktop->GetCursorPos();
        headX += Follow * (wantX - cursor.x) / gainX;
        headY += Follow * (wantY - cursor.y) / gainY;
        HeadFrame(headX + script.tremor * normal(random), headY + script.tremor * normal(random));
        const platform::Point now = desktop->GetCursorPos();
        run.OnPointer({static_cast<double>(now.x), static_cast<double>(now.y)});
    };
    while (!run.Finished()) {
        const platform::Point from = desktop->GetCursorPos();
        const pointing::Point target = run.TargetPosition();
        const double aimX = target.x + script.aimSpread * normal(random);
        const double aimY = target.y + script.aimSpread * normal(random);
        const double reachStart = static_cast<double>(scheduler.NowMs());
        for (double t = 0; t < script.reachMs; t = static_cast<double>(scheduler.NowMs()) - reachStart) {
            const double s = pointing::MinimumJerk(t / script.reachMs);
            step(from.x + s * (aimX - from.x), from.y + s * (aimY - from.y));
        }
        const double restStart = static_cast<double>(scheduler.NowMs());
        while (static_cast<double>(scheduler.NowMs()) - restStart < script.dwellMs)
            step(aimX, aimY);
        const platform::Point at = desktop->GetCursorPos();
        run.OnSelect({static_cast<double>(at.x), static_cast<double>(at.y)},
                     static_cast<double>(scheduler.NowMs()));
    }
    // Three still seconds for the live figures.
    const platform::Point rest = desktop->GetCursorPos();
    for (int i = 0; i < 3000 / periodMs; ++i)
        step(rest.x, rest.y);
    log.SetQuiet(false);

    const pointing::RunFigures figures = pointing::FiguresOf(run);
    const auto number = [](double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", value);
        return std::string(text);
    };
    for (const pointing::ConditionFigures& c : figures.conditions)
        log.Event("pointing condition " + std::to_string(c.condition.width) + ' ' +
                  std::to_string(c.condition.distance) + " throughput " + number(c.throughput) + " errors " +
                  number(c.errorRate) + " time " + number(c.movementMs) + " re-entries " +
                  number(c.reEntries) + " width " + number(c.effectiveWidth));
    const pointing::LiveSnapshot live = core->Live().Snapshot();
    log.Event("pointing run throughput " + number(figures.throughput) + " errors " +
              number(figures.errorRate) + " time " + number(figures.movementMs) + " re-entries " +
              number(figures.reEntries) + " rest-jitter " +
              (live.restJitter ? number(*live.restJitter) : "none") + " latency " +
              (live.latencyP50 ? number(*live.latencyP50) : "none") + ' ' +
              (live.latencyP99 ? number(*live.latencyP99) : "none") + " fps " +
              (live.framesPerSecond ? number(*live.framesPerSecond) : "none") + " took " +
              number((static_cast<double>(scheduler.NowMs()) - startMs) / 1000.0));
    if (!live.restJitter)
        return;
    // What the test window would suggest from these figures, worked out on the real smoother.
    static const char* const kinds[] = {"steadier", "quicker", "keep", "out-of-reach"};
    const pointing::Suggestion suggestion = pointing::Suggest(
        *live.restJitter, figures.throughput, figures.errorRate,
        {core->Cursor().GetXSpeed(), core->Cursor().GetSmoothing()},
        pointing::SmootherJitterModel(core->Cursor().GetCurveA(), core->Cursor().GetCurveB()));
    log.Event(std::string("pointing suggestion ") + kinds[static_cast<int>(suggestion.kind)] + " speed " +
              std::to_string(suggestion.settings.speed) + " smoothing " +
              std::to_string(suggestion.settings.smoothing) + " rest-jitter " +
              number(suggestion.expectedJitter));
}

void TessalySim::Set(const std::vector<std::string>& words)
{
    if (words.size() < 3)
        throw ScenarioError("'set' takes a name and a value");
    if (words[1] == "key") {
        SetKey(words);
        return;
    }
    if (words[1] == "switch") {
        SetSwitch(words);
        return;
    }
    ExpectCount(words, 3);
    const std::string& name = words[1];
    const std::string& text = words[2];
    CursorEngine& cursor = core->Cursor();
    TrackingSettings& tracking = core->Tracking();
    const auto number = [&] { return static_cast<int>(Integer(text, "value")); };
    if (name == "linkXY")
        cursor.SetLinkXY(number() != 0);
    else if (name == "xSpeed")
        cursor.SetXSpeed(number());
    else if (name == "ySpeed")
        cursor.SetYSpeed(number());
    else if (name == "xSmoothing")
        cursor.SetSmoothing(number());
    else if (name == "ySmoothing")
        number();
    else if (name == "invertX")
        cursor.SetInvertX(number() != 0);
    else if (name == "invertY")
        cursor.SetInvertY(number() != 0);
    else if (name == "rotationAngle")
        cursor.SetRotationAngle(RotationFromText(text));
    else if (name == "motionMode")
        cursor.SetMotionMode(text == "relative" ? 1 : 0);
    else if (name == "CameraLEDs")
        tracking.CameraLEDs = number() != 0;
    else if (name == "SelectiveGrayscale")
        tracking.SelectiveGrayscale = number() != 0;
    else if (name == "ModifyCameraThreshold")
        tracking.ModifyCameraThreshold = number() != 0;
    else if (name == "ObjectSize")
        tracking.ObjectSize = number();
    else if (name == "CameraThreshold")
        tracking.CameraThreshold = number();
    else if (name == "Preset")
        tracking.Preset = number() == TrackingSettings::PresetCrestlet ? TrackingSettings::PresetCrestlet : 1;
    else if (!SetBehaviour(name, text))
        throw ScenarioError("unknown setting '" + name + "'");
}

bool TessalySim::SetBehaviour(const std::string& name, const std::string& text)
{
    CursorBehavior& behavior = core->Behavior();
    ClickSettings& clicks = core->Clicks();
    const auto flag = [&] { return Integer(text, "value") != 0; };
    if (name == "mouseOverrideDelay")
        behavior.mouseOverrideTimer.SetDelay(std::atof(text.c_str()));
    else if (name == "keyboardOverrideDelay")
        core->SetTypingDelay(static_cast<int>(std::atof(text.c_str())));
    else if (name == "keyActivated")
        behavior.keyActivated = flag();
    else if (name == "useGravity")
        core->SetGravityEnabled(flag());
    else if (name == "startAtCenter")
        behavior.startAtCenter = flag();
    else if (name == "clickOnRelease")
        behavior.clickOnRelease = flag();
    else if (name == "SnapTime")
        behavior.gravity.snapTimer.SetDelay(static_cast<double>(Integer(text, "value")));
    else if (name == "StickTime")
        behavior.gravity.stickTimer.SetDelay(static_cast<double>(Integer(text, "value")));
    else if (name == "controlBoxes")
        behavior.gravity.controlBoxes = flag();
    else if (name == "buttons")
        behavior.gravity.buttons = flag();
    else if (name == "menus")
        behavior.gravity.menus = flag();
    else if (name == "icons")
        behavior.gravity.icons = flag();
    else if (name == "listCtrlItems")
        behavior.gravity.listCtrlItems = flag();
    else if (name == "doublClickAssist")
        clicks.doublClickAssist = flag();
    else if (name == "showDwellClickingToolbar")
        clicks.showDwellClickingToolbar = flag();
    else if (name == "speechReco")
        clicks.speechReco = flag();
    else
        return false;
    return true;
}

void TessalySim::Key(const std::vector<std::string>& words)
{
    ExpectCount(words, 3);
    if (words[1] != "press" && words[1] != "release")
        throw ScenarioError("'key' takes press|release CODE");
    const long long code = Integer(words[2], "code");
    if (code < 0 || code > 0xFFFFFFFFLL)
        throw ScenarioError("bad code");
    if (ended)
        return;
    if (words[1] == "press")
        keyboardHook.Press(static_cast<std::uint32_t>(code));
    else
        keyboardHook.Release(static_cast<std::uint32_t>(code));
    AfterStep();
}

void TessalySim::Element(const std::vector<std::string>& words)
{
    // element LEFT TOP WIDTH HEIGHT ROLE [child=N] [container=ROLE] [parent=NAME|parent=none] [fails=WHAT]
    if (words.size() < 6)
        throw ScenarioError("'element' takes LEFT TOP WIDTH HEIGHT ROLE and options");
    platform::sim::SimElement element;
    const int left = static_cast<int>(Integer(words[1], "left"));
    const int top = static_cast<int>(Integer(words[2], "top"));
    const int width = static_cast<int>(Integer(words[3], "width"));
    const int height = static_cast<int>(Integer(words[4], "height"));
    if (width < 0 || height < 0)
        throw ScenarioError("negative element size");
    element.rect = platform::Rect{left, top, left + width, top + height};
    element.role = static_cast<int>(Integer(words[5], "role"));
    for (std::size_t i = 6; i < words.size(); ++i) {
        const std::string& option = words[i];
        const std::size_t equals = option.find('=');
        const std::string key = option.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : option.substr(equals + 1);
        if (key == "child")
            element.childId = static_cast<int>(Integer(value, "child id"));
        else if (key == "container")
            element.elementRole = static_cast<int>(Integer(value, "container role"));
        else if (key == "parent")
            element.parentName =
                value == "none" ? std::optional<std::string>{} : std::optional<std::string>{value};
        else if (key == "fails" && value == "point")
            element.pointFails = true;
        else if (key == "fails" && value == "location")
            element.locationFails = true;
        else if (key == "fails" && value == "role")
            element.roleFails = true;
        else if (key == "fails" && value == "container")
            element.elementRoleFails = true;
        else if (key == "fails" && value == "parent")
            element.parentFails = true;
        else
            throw ScenarioError("unknown element option '" + option + "'");
    }
    accessibility.Declare(element);
}

void TessalySim::DesktopIcons(const std::vector<std::string>& words)
{
    ExpectCount(words, 2);
    if (words[1] == "fails")
        accessibility.SetDesktopIconList(std::nullopt, true);
    else if (words[1] == "none")
        accessibility.SetDesktopIconList(std::nullopt);
    else
        accessibility.SetDesktopIconList(words[1]);
}

void TessalySim::Edit(const std::vector<std::string>& words)
{
    // A user's change through a page: as set, and the profile is marked modified.
    if (!started)
        throw ScenarioError("'edit' must come after start");
    std::vector<std::string> asSet = words;
    asSet[0] = "set";
    Set(asSet);
    core->MarkModified();
}

void TessalySim::SetKey(const std::vector<std::string>& words)
{
    if (words.size() != 6)
        throw ScenarioError("'set key' takes N CODE ENABLED STICKY");
    const long long slot = Integer(words[2], "slot");
    if (slot < 0 || slot >= ClickSettings::SlotCount)
        throw ScenarioError("slot must be 0 to 12");
    const long long code = Integer(words[3], "code");
    if (code < 0 || code > 0xFFFFFFFFLL)
        throw ScenarioError("bad code");
    {
        const auto lock = core->Dispatcher().Lock();
        ClickSettings& clicks = core->Clicks();
        clicks.slots[slot].SetCode(static_cast<std::uint32_t>(code));
        clicks.enabled[slot] = Integer(words[4], "enabled flag") != 0;
        clicks.sticky[slot] = Integer(words[5], "sticky flag") != 0;
    }
    core->RegisterHotKeys();
}

void TessalySim::SetSwitch(const std::vector<std::string>& words)
{
    if (words.size() != 5 || (words[2] != "one" && words[2] != "two"))
        throw ScenarioError("'set switch' takes one|two CMD STICKY");
    const long long slot = Integer(words[3], "command slot");
    if (slot < -1 || slot >= ClickSettings::SlotCount)
        throw ScenarioError("command slot must be -1 to 12");
    const bool sticky = Integer(words[4], "sticky flag") != 0;
    const auto lock = core->Dispatcher().Lock();
    SwitchSettings& switches = core->Clicks().switches;
    if (words[2] == "one") {
        switches.actionOne = static_cast<int>(slot);
        switches.stickyOne = sticky;
    } else {
        switches.actionTwo = static_cast<int>(slot);
        switches.stickyTwo = sticky;
    }
}

void TessalySim::Profile(const std::vector<std::string>& words)
{
    if (words.size() < 2)
        throw ScenarioError("'profile' takes select|load|save|new|delete NAME or reset");
    const std::string& action = words[1];
    const bool named =
        action == "select" || action == "load" || action == "save" || action == "new" || action == "delete";
    if (!named && action != "reset")
        throw ScenarioError("unknown profile action '" + action + "'");
    ExpectCount(words, named ? 3 : 2);
    if (!started)
        throw ScenarioError("'profile' must come after start");
    if (ended)
        return;
    ProfileManager& profiles = core->Profiles();
    const std::string name = named ? words[2] : std::string();
    if (action == "select") {
        // The user picks an entry of the main window's combo box.
        const int index = profiles.Combo().FindExact(name);
        if (index < 0)
            throw ScenarioError("no profile '" + name + "' in the combo box");
        profiles.Combo().Select(index);
        profiles.SelectProfileFromCombo();
        AfterStep();
        return;
    }
    // The settings sheet opens on the Setup page, the button is pressed, and the sheet closes.
    std::unique_ptr<SetupPageCore> page;
    page = std::make_unique<SetupPageCore>(SetupPageCore::Services{
        profiles, *store, autostart, {}, "tessaly", [&page] { page->OnSiblingRefresh(); }, {}});
    page->OnInitDialog();
    if (action == "new") {
        page->OnNew(name);
    } else if (action == "reset") {
        page->OnDefaults();
    } else {
        const int index = page->List().FindExact(name);
        if (index < 0)
            throw ScenarioError("no profile '" + name + "' in the Setup page's list");
        page->OnSelectionChanged(index);
        if (action == "load")
            page->OnLoad();
        else if (action == "save")
            page->OnSave();
        else
            page->OnDelete();
    }
    page.reset();
    core->ApplyAllSettings();
    AfterStep();
}

void TessalySim::PrintFile(const std::vector<std::string>& words)
{
    if (words.size() != 2 && words.size() != 3)
        throw ScenarioError("'print-file' takes PATH and an optional TEXT");
    const std::string& path = words[1];
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log.Event("file " + path + " missing");
        return;
    }
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (words.size() == 2 || line.find(words[2]) != std::string::npos)
            log.Event("file " + path + ": " + line);
    }
}

void TessalySim::Folder(const std::vector<std::string>& words)
{
    ExpectCount(words, 2);
    const std::filesystem::path folder = words[1];
    if (folder.is_absolute() || words[1].find("..") != std::string::npos)
        throw ScenarioError("a folder must lie inside the program folder");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw ScenarioError("cannot make folder '" + words[1] + "'");
}

void TessalySim::Disk(const std::vector<std::string>& words)
{
    if (words.size() == 2 && words[1] == "ok") {
        disk.SetFreeBytes(std::nullopt);
        return;
    }
    if (words.size() < 2 || words.size() > 3 || words[1] != "full")
        throw ScenarioError("'disk' takes full [BYTES] or ok");
    const long long bytes = words.size() == 3 ? Integer(words[2], "byte count") : 0;
    if (bytes < 0)
        throw ScenarioError("negative byte count");
    disk.SetFreeBytes(static_cast<std::size_t>(bytes));
}

void TessalySim::AfterStep()
{
    window.DispatchAll();
    EndIfAsked();
}

void TessalySim::EndIfAsked()
{
    if (!endRequested || ended)
        return;
    ended = true;
    core->OnDestroy();
    window.DispatchAll();
    log.Event("ended");
}

void TessalySim::SetTitle(const std::string& title)
{
    log.Event("title " + title);
}

MessageAnswer TessalySim::ShowMessageBox(int stringId, const std::string& text, MessageButtons buttons,
                                         MessageIcon)
{
    MessageAnswer answer = buttons == MessageButtons::Ok               ? MessageAnswer::Ok
                           : buttons == MessageButtons::YesNoDefaultNo ? MessageAnswer::No
                                                                       : MessageAnswer::Yes;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    log.Event("messagebox " + std::to_string(stringId) + ' ' + OneLine(text) + " -> " + AnswerName(answer));
    return answer;
}

void TessalySim::Target(bool found, int id, float x, float y)
{
    if (found)
        log.Event("target " + std::to_string(id) + ' ' + Number(x, "%g") + ' ' + Number(y, "%g"));
    else
        log.Event("target none");
}

} // namespace tessaly::sim
