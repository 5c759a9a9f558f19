#include "OstrevoSim.h"

#include <charconv>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace ostrevo::sim {

namespace {

std::runtime_error Error(const std::string& reason)
{
    return std::runtime_error(reason);
}

long long Number(const std::string& word)
{
    long long value = 0;
    const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
    const char* first = word.data() + (hex ? 2 : 0);
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(first, last, value, hex ? 16 : 10);
    if (word.empty() || error != std::errc{} || end != last)
        throw Error("not a number: '" + word + "'");
    return value;
}

int Int(const std::string& word)
{
    const long long value = Number(word);
    if (value < -1'000'000'000LL || value > 1'000'000'000LL)
        throw Error("number out of range: '" + word + "'");
    return static_cast<int>(value);
}

void Expect(const std::vector<std::string>& words, std::size_t count, const char* usage)
{
    if (words.size() != count)
        throw Error(std::string("expected: ") + usage);
}

bool YesNo(const std::string& word, const char* yes, const char* no)
{
    if (word == yes)
        return true;
    if (word == no)
        return false;
    throw Error("expected " + std::string(yes) + " or " + no + ", not '" + word + "'");
}

const std::map<std::string, Slot>& ButtonNames()
{
    static const std::map<std::string, Slot> names{
        {"onoff", Slot::OnOff}, {"single", Slot::Single},   {"double", Slot::Double}, {"drag", Slot::Drag},
        {"right", Slot::Right}, {"options", Slot::Options}, {"quit", Slot::Quit},
    };
    return names;
}

bool IsStoredSetting(const std::string& name)
{
    for (const char* known : {"AppSize", "DoSound", "ClickTime", "MoveLimit", "SaveX", "SaveY", "FloatMode",
                              "ClickingType2KXP", "DefaultAction", "LargeTargets", "DwellRing"}) {
        if (name == known)
            return true;
    }
    return false;
}

std::string RectText(const platform::Rect& rect)
{
    return std::to_string(rect.left) + ' ' + std::to_string(rect.top) + ' ' +
           std::to_string(rect.right - rect.left) + ' ' + std::to_string(rect.bottom - rect.top);
}

} // namespace

// Tessaly's window as Ostrevo finds it: every message posted to it is an event of the log.
class OstrevoSim::TessalyWindow final : public platform::MessageTarget
{
public:
    explicit TessalyWindow(platform::sim::EventLog& log) : log(log) {}
    void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t) override
    {
        log.Event("post " + std::to_string(message) + ' ' + std::to_string(wParam));
    }

private:
    platform::sim::EventLog& log;
};

OstrevoSim::OstrevoSim(std::ostream& out)
    : out(out), log(out, scheduler), timers(scheduler), tessaly(std::make_unique<TessalyWindow>(log))
{
    timers.SetHandler([this](int id) {
        if (toolbar)
            toolbar->OnTimer(id);
        DispatchWindowQueue();
    });
}

OstrevoSim::~OstrevoSim() = default;

int OstrevoSim::Run(std::istream& scenario, std::ostream& err)
{
    std::string line;
    int lineNumber = 0;
    while (std::getline(scenario, line)) {
        ++lineNumber;
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream split(line);
        std::vector<std::string> words;
        for (std::string word; split >> word;)
            words.push_back(word);
        if (words.empty())
            continue;
        try {
            Execute(words);
            DispatchWindowQueue();
        } catch (const std::exception& error) {
            out.flush();
            err << "error " << lineNumber << ": " << error.what() << '\n';
            return 2;
        }
    }
    out.flush();
    return 0;
}

void OstrevoSim::Started() const
{
    if (!toolbar)
        throw Error("the toolbar has not been started");
}

void OstrevoSim::Execute(const std::vector<std::string>& words)
{
    const std::string& command = words[0];
    if (command == "screen") {
        Expect(words, 3, "screen W H");
        if (toolbar)
            throw Error("screen must come before start");
        screenWidth = Int(words[1]);
        screenHeight = Int(words[2]);
        if (screenWidth <= 0 || screenHeight <= 0)
            throw Error("the screen needs a positive size");
    } else if (command == "set") {
        Expect(words, 3, "set NAME VALUE");
        if (toolbar)
            throw Error("set must come before start");
        if (!IsStoredSetting(words[1]))
            throw Error("unknown setting '" + words[1] + "'");
        if (!store)
            store = std::make_unique<platform::sim::SimSettingsStore>();
        if (!store->SetInt(SettingsSection, words[1], Int(words[2])))
            throw Error("cannot write " + std::string(platform::sim::SimSettingsStore::DefaultFileName));
    } else if (command == "sendinput") {
        Expect(words, 2, "sendinput yes|no");
        if (toolbar)
            throw Error("sendinput must come before start");
        canUseSendInput = YesNo(words[1], "yes", "no");
    } else if (command == "log") {
        Expect(words, 2, "log ring");
        if (words[1] != "ring")
            throw Error("expected ring, not '" + words[1] + "'");
        logRing = true;
    } else if (command == "tessaly") {
        Expect(words, 2, "tessaly present|absent");
        tessalyPresent = YesNo(words[1], "present", "absent");
    } else if (command == "start") {
        Expect(words, 1, "start");
        if (toolbar)
            throw Error("the toolbar is already started");
        if (!store)
            store = std::make_unique<platform::sim::SimSettingsStore>();
        const platform::Point cursor = desktop ? desktop->GetCursorPos() : platform::Point{};
        const bool cursorSet = static_cast<bool>(desktop);
        desktop = std::make_unique<OstrevoSimDesktop>(log, screenWidth, screenHeight);
        if (cursorSet)
            desktop->MoveByUser(cursor.x, cursor.y);
        desktop->SetButtonHandler([this](platform::MouseButton button, bool down, platform::Point at) {
            OnSynthesizedButton(button, down, at);
        });
        toolbar = std::make_unique<Toolbar>(
            ToolbarServices{*this, *desktop, timers, *this, *store, *this, *this}, canUseSendInput);
        toolbar->Start();
    } else if (command == "cursor") {
        Expect(words, 3, "cursor X Y");
        const int x = Int(words[1]);
        const int y = Int(words[2]);
        if (!desktop)
            desktop = std::make_unique<OstrevoSimDesktop>(log, screenWidth, screenHeight);
        desktop->MoveByUser(x, y);
        if (mouseCaptured && toolbar) {
            const platform::Point at = desktop->GetCursorPos();
            PostToWindow([this, at] { toolbar->OnMouseMove(at); });
        }
    } else if (command == "tick") {
        if (words.size() > 2)
            throw Error("expected: tick [N]");
        const int count = words.size() == 2 ? Int(words[1]) : 1;
        if (count < 0)
            throw Error("tick needs a count of 0 or more");
        scheduler.Advance(static_cast<std::int64_t>(count) * Toolbar::TickMs);
    } else if (command == "press") {
        Expect(words, 2, "press BUTTON");
        const auto found = ButtonNames().find(words[1]);
        if (found == ButtonNames().end())
            throw Error("unknown button '" + words[1] + "'");
        Started();
        const Slot button = found->second;
        PostToWindow([this, button] { toolbar->OnButtonClicked(button); });
    } else if (command == "answer") {
        Expect(words, 2, "answer yes|no");
        const bool yes = YesNo(words[1], "yes", "no");
        if (questionOpen)
            Answer(yes);
        else
            answers.push_back(yes);
    } else if (command == "message") {
        if (words.size() != 3 && words.size() != 4)
            throw Error("expected: message NUMBER WPARAM [LPARAM]");
        Started();
        const auto message = static_cast<std::uint32_t>(Number(words[1]));
        const auto wParam = static_cast<std::uintptr_t>(Number(words[2]));
        const auto lParam = static_cast<std::intptr_t>(words.size() == 4 ? Number(words[3]) : 0);
        PostToWindow([this, message, wParam, lParam] { toolbar->OnMessage(message, wParam, lParam); });
    } else if (command == "key") {
        Expect(words, 2, "key enter|esc");
        if (words[1] != "enter" && words[1] != "esc")
            throw Error("expected enter or esc, not '" + words[1] + "'");
        Started();
        PostToWindow([this] { toolbar->OnDialogKey(); });
    } else if (command == "option") {
        Expect(words, 3, "option size|float|clicktime|movelimit|sound|clicking|large|ring VALUE");
        const int value = Int(words[2]);
        if (ended)
            return;
        if (!options)
            throw Error("the options dialog is not open");
        const std::string& name = words[1];
        if (name == "size" && value >= 1 && value <= 3)
            options->SetAppSize(value);
        else if (name == "float" && value >= 0 && value <= 2)
            options->SetFloatMode(value);
        else if (name == "clicktime" && value >= MinClickTime && value <= MaxClickTime)
            options->SetTimes(value, toolbar->Settings().moveLimit);
        else if (name == "movelimit" && value >= MinMoveLimit && value <= MaxMoveLimit)
            options->SetTimes(toolbar->Settings().clickTime, value);
        else if (name == "sound" && (value == 0 || value == 1))
            options->SetClickSound(value == 1);
        else if (name == "clicking" && (value == 0 || value == 1) && options->SynthesizedClickingOffered())
            options->SetSynthesizedClicking(value == 1);
        else if (name == "large" && (value == 0 || value == 1))
            options->SetLargeTargets(value == 1);
        else if (name == "ring" && (value == 0 || value == 1))
            options->SetDwellRing(value == 1);
        else
            throw Error("the options dialog offers no " + name + " " + words[2]);
    } else if (command == "options") {
        Expect(words, 2, "options ok|cancel");
        const bool ok = YesNo(words[1], "ok", "cancel");
        if (ended)
            return;
        if (!options)
            throw Error("the options dialog is not open");
        if (!ok)
            options->Cancel();
        CloseOptions();
        toolbar->OptionsClosed();
    } else {
        throw Error("unknown command '" + command + "'");
    }
}

void OstrevoSim::DispatchWindowQueue()
{
    while (!windowQueue.empty()) {
        const std::function<void()> next = std::move(windowQueue.front());
        windowQueue.pop_front();
        if (!ended)
            next();
    }
}

void OstrevoSim::OnSynthesizedButton(platform::MouseButton button, bool down, platform::Point cursor)
{
    if (button != platform::MouseButton::Left || !toolbar)
        return;
    // The question is modal: while it is open, clicks reach only its buttons.
    if (questionOpen) {
        if (const std::optional<bool> yes = QuestionButtonAt(cursor); !down && yes)
            PostToWindow([this, answer = *yes] {
                if (questionOpen)
                    Answer(answer);
            });
        return;
    }
    if (mouseCaptured) {
        if (!down)
            PostToWindow([this, cursor] { toolbar->OnMouseUp(cursor); });
        return;
    }
    const std::optional<Slot> under = toolbar->ButtonUnder(cursor);
    if (down) {
        pressedButton = under;
        const platform::Rect window = toolbar->WindowRect();
        const bool onToolbar = cursor.x >= window.left && cursor.x < window.right && cursor.y >= window.top &&
                               cursor.y < window.bottom;
        if (!under && onToolbar)
            PostToWindow([this, cursor] { toolbar->OnMouseDown(cursor); });
        return;
    }
    if (under && pressedButton == under)
        PostToWindow([this, clicked = *under] { toolbar->OnButtonClicked(clicked); });
    pressedButton.reset();
}

std::optional<bool> OstrevoSim::QuestionButtonAt(platform::Point point) const
{
    const int centreX = screenWidth / 2;
    const int top = screenHeight / 2 + 20;
    if (point.y < top || point.y >= top + 24)
        return std::nullopt;
    if (point.x >= centreX - 90 && point.x < centreX - 10)
        return true;
    if (point.x >= centreX + 10 && point.x < centreX + 90)
        return false;
    return std::nullopt;
}

void OstrevoSim::Answer(bool yes)
{
    questionOpen = false;
    log.Event("question " + questionText + " -> " + (yes ? "yes" : "no"));
    toolbar->QuitAnswered(yes);
}

void OstrevoSim::PlaceWindow(const platform::Rect& rect, bool expanded)
{
    log.Event(std::string("layout ") + (expanded ? "expanded " : "collapsed ") + RectText(rect));
}

void OstrevoSim::ShowImages(const ButtonImages& images)
{
    const char* armed = images.single == ButtonLook::Armed        ? "single"
                        : images.right == ButtonLook::Armed       ? "right"
                        : images.doubleClick == ButtonLook::Armed ? "double"
                        : images.drag == ButtonLook::Armed        ? "drag"
                                                                  : "none";
    log.Event(std::string("armed ") + armed);
}

void OstrevoSim::ShowDwellProgress(platform::Point pointer, int done, int total)
{
    if (!logRing)
        return;
    if (done == 0)
        log.Event("ring hidden");
    else
        log.Event("ring " + std::to_string(pointer.x) + ' ' + std::to_string(pointer.y) + ' ' +
                  std::to_string(done) + '/' + std::to_string(total));
}

void OstrevoSim::DefaultActionSet(int action)
{
    log.Event("default " + std::to_string(action));
}

void OstrevoSim::SettingsSaved()
{
    log.Event("saved");
}

void OstrevoSim::AskQuit(const std::string& text, const std::string&)
{
    questionOpen = true;
    questionText = text;
    // A queued answer is the user's first act once the box is up, after the handler that opened it.
    if (!answers.empty()) {
        const bool yes = answers.front();
        answers.pop_front();
        PostToWindow([this, yes] {
            if (questionOpen)
                Answer(yes);
        });
    }
}

void OstrevoSim::OpenOptions()
{
    options = std::make_unique<OptionsSession>(*toolbar);
    log.Event("options opened");
}

void OstrevoSim::CloseOptions()
{
    options.reset();
    log.Event("options closed");
}

void OstrevoSim::EndDialog()
{
    ended = true;
    questionOpen = false;
    log.Event("ended");
}

platform::MessageTarget* OstrevoSim::FindTessaly()
{
    return tessalyPresent ? tessaly.get() : nullptr;
}

void OstrevoSim::Play(const std::string& name)
{
    log.Event("sound " + name);
}

std::vector<platform::MonitorInfo> OstrevoSim::Enumerate() const
{
    const platform::Rect screen{0, 0, screenWidth, screenHeight};
    return {platform::MonitorInfo{screen, screen}};
}

} // namespace ostrevo::sim
