#include "ProfileFormat.h"

#include "AtomicFile.h"
#include "ProfileName.h"
#include "SettingsMessages.h"
#include "SmallFile.h"
#include "StagedProfile.h"

#include "Quillon/XmlUtils.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <locale>
#include <sstream>

namespace tessaly {

using Quillon::XmlUtils;

namespace {

constexpr const char Indent[] = "  ";
// The ranges the settings pages offer; a hand-edited profile is held to them as a page would hold it.
constexpr int MinSpeed = 1;
constexpr int MaxSpeed = 20;
constexpr int MinSmoothingValue = 10;
constexpr int MaxSmoothingValue = 120;
constexpr double MaxTypingDelayMs = 10000.0;
constexpr int MinObjectSize = 5;
constexpr int MinCameraThreshold = 40;
constexpr int MaxCameraThreshold = 253;
constexpr const char LineEnd[] = "\r\n";
constexpr std::array<const char*, 4> RotationNames{"zero", "halfPi", "pi", "threeHalvesPi"};
constexpr std::array<const char*, 5> SectionNames{"CursorSettings", "ClickSettings", "CursorBehavior",
                                                  "TrackingSettings", "Setup"};

// The stream's default floating format (at most 6 significant digits), whatever the user's locale.
std::string DoubleText(double value)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

// The gravity times are read back as integers, which an exponent form ("1e+06") would not be.
std::string IntReadTimeText(double ms)
{
    return std::fabs(ms) < 1e6 ? DoubleText(ms) : std::to_string(TruncateToInt(ms));
}

// Text as element content or a double-quoted attribute value: key names include "<" and ">", and a text
// that reached the file unescaped would make the whole profile unreadable.
std::string Escaped(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
            break;
        }
    }
    return escaped;
}

void Element(std::ostream& out, const std::string& indent, std::string_view name, std::string_view value)
{
    out << indent << '<' << name << '>' << Escaped(value) << "</" << name << '>' << LineEnd;
}

void Element(std::ostream& out, const std::string& indent, std::string_view name, long long value)
{
    Element(out, indent, name, std::to_string(value));
}

void Open(std::ostream& out, const std::string& indent, std::string_view name)
{
    out << indent << '<' << name << '>' << LineEnd;
}

void Close(std::ostream& out, const std::string& indent, std::string_view name)
{
    out << indent << "</" << name << '>' << LineEnd;
}

const xercesc::DOMElement* AsElement(const xercesc::DOMNode* node)
{
    return node != nullptr && node->getNodeType() == xercesc::DOMNode::ELEMENT_NODE
               ? static_cast<const xercesc::DOMElement*>(node)
               : nullptr;
}

// The one descendant of this name, or none when there are zero or several.
const xercesc::DOMElement* OnlyChild(const xercesc::DOMElement* section, std::string_view name)
{
    const xercesc::DOMNodeList* list = XmlUtils::GetElementsByTagName(section, name);
    return list != nullptr && list->getLength() == 1 ? AsElement(list->item(0)) : nullptr;
}

bool ReadInt(const xercesc::DOMElement* section, std::string_view name, int& value)
{
    return XmlUtils::GetNodeIntValue(XmlUtils::GetElementsByTagName(section, name), value);
}

bool ReadFlag(const xercesc::DOMElement* section, std::string_view name, bool& flag)
{
    int value = 0;
    if (!ReadInt(section, name, value))
        return false;
    flag = value != 0;
    return true;
}

template <class Atomic>
bool ReadAtomicFlag(const xercesc::DOMElement* section, std::string_view name, Atomic& flag)
{
    bool value = false;
    if (!ReadFlag(section, name, value))
        return false;
    flag.store(value);
    return true;
}

bool ReadText(const xercesc::DOMElement* section, std::string_view name, std::string& text)
{
    return XmlUtils::GetNodeStringValue(XmlUtils::GetElementsByTagName(section, name), text);
}

// Text that must be there and not be empty.
bool ReadNonEmpty(const xercesc::DOMElement* section, std::string_view name, std::string& text)
{
    return ReadText(section, name, text) && !text.empty();
}

// Ignores whatever follows the number, as C's conversions do.
std::string_view NumberStart(std::string_view text, bool& negative)
{
    while (!text.empty() && (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r')))
        text.remove_prefix(1);
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    return text;
}

} // namespace

double TextToDouble(std::string_view text)
{
    bool negative = false;
    std::string_view digits = NumberStart(text, negative);
    auto format = std::chars_format::general;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        format = std::chars_format::hex;
        digits.remove_prefix(2);
    }
    // A sign after the sign is not a number.
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        return 0.0;
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, format);
    if (error != std::errc{} || !std::isfinite(value))
        return 0.0;
    return negative ? -value : value;
}

int TextToInt(std::string_view text)
{
    bool negative = false;
    const std::string_view digits = NumberStart(text, negative);
    long long value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            break;
        value = std::min<long long>(value * 10 + (c - '0'), 1LL << 40);
    }
    value = negative ? -value : value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

int TruncateToInt(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(
        std::clamp(std::trunc(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

std::uint32_t TruncateToCode(double value)
{
    if (!std::isfinite(value))
        return 0;
    // Toward zero, then the low 32 bits, so "-5" and "4294967291" give the same code and codes read back.
    const double whole = std::clamp(std::trunc(value), -9.2e18, 9.2e18);
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(whole));
}

std::filesystem::path ProfilePath(const std::string& name)
{
    return std::filesystem::path(ProfileFolder) / (name + ProfileExtension);
}

std::vector<std::string> ListProfiles(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::path& path = entries->path();
        std::error_code statusError;
        if (!entries->is_regular_file(statusError) || path.extension() != ProfileExtension)
            continue;
        const std::string name = path.stem().string();
        if (IsValidProfileName(name))
            names.push_back(name);
    }
    return names;
}

void WriteCursorSettings(std::ostream& out, const std::string& indent, const CursorEngine& cursor)
{
    const std::string inner = indent + Indent;
    const int angle = cursor.GetRotationAngle();
    Open(out, indent, "CursorSettings");
    Element(out, inner, "linkXY", cursor.GetLinkXY() ? 1 : 0);
    Element(out, inner, "xSpeed", cursor.GetXSpeed());
    Element(out, inner, "ySpeed", cursor.GetYSpeed());
    Element(out, inner, "xSmoothing", cursor.GetSmoothing());
    Element(out, inner, "ySmoothing", cursor.GetSmoothing());
    Element(out, inner, "invertX", cursor.GetInvertX() ? 1 : 0);
    Element(out, inner, "invertY", cursor.GetInvertY() ? 1 : 0);
    Element(out, inner, "rotationAngle", angle >= 0 && angle <= 3 ? RotationNames[angle] : RotationNames[0]);
    Element(out, inner, "motionMode", cursor.GetMotionMode() == 0 ? "absolute" : "relative");
    Close(out, indent, "CursorSettings");
}

void WriteClickSettings(std::ostream& out, const std::string& indent, const ClickSettings& clicks)
{
    const std::string inner = indent + Indent;
    const std::string entry = inner + Indent;
    Open(out, indent, "ClickSettings");
    Open(out, inner, "HotKeys");
    for (int i = 0; i < ClickSettings::SlotCount; ++i) {
        out << entry << "<Key name= \"" << Escaped(clicks.slots[i].GetText()) << "\" virtualKeyCode=\""
            << std::to_string(clicks.slots[i].GetCode()) << "\" enabled=\"" << (clicks.enabled[i] ? 1 : 0)
            << "\" sticky=\"" << (clicks.sticky[i] ? 1 : 0) << "\" >" << std::to_string(i) << "</Key>"
            << LineEnd;
    }
    Close(out, inner, "HotKeys");
    Open(out, inner, "Switchs");
    const SwitchSettings& switches = clicks.switches;
    out << entry << "<Switch number=\"one\" hotKey=\"" << std::to_string(switches.actionOne) << "\" sticky=\""
        << (switches.stickyOne ? 1 : 0) << "\" />" << LineEnd;
    out << entry << "<Switch number=\"two\" hotKey=\"" << std::to_string(switches.actionTwo) << "\" sticky=\""
        << (switches.stickyTwo ? 1 : 0) << "\" />" << LineEnd;
    Close(out, inner, "Switchs");
    Element(out, inner, "showDwellClickingToolbar", clicks.showDwellClickingToolbar ? 1 : 0);
    Element(out, inner, "doublClickAssist", clicks.doublClickAssist ? 1 : 0);
    Element(out, inner, "speechReco", clicks.speechReco ? 1 : 0);
    Close(out, indent, "ClickSettings");
}

void WriteCursorBehavior(std::ostream& out, const std::string& indent, const CursorBehavior& behavior)
{
    const std::string inner = indent + XmlUtils::XmlIndentIncrement;
    const std::string innermost = inner + XmlUtils::XmlIndentIncrement;
    const CursorGravity& gravity = behavior.gravity;
    Open(out, indent, "CursorBehavior");
    Element(out, inner, "useGravity", behavior.useGravity.load() ? 1 : 0);
    Element(out, inner, "keyActivated", behavior.keyActivated.load() ? 1 : 0);
    Element(out, inner, "startAtCenter", behavior.startAtCenter.load() ? 1 : 0);
    Element(out, inner, "clickOnRelease", behavior.clickOnRelease.load() ? 1 : 0);
    Element(out, inner, "mouseOverrideDelay", DoubleText(behavior.mouseOverrideTimer.GetDelay()));
    Open(out, inner, "CursorGravity");
    Element(out, innermost, "controlBoxes", gravity.controlBoxes.load() ? 1 : 0);
    Element(out, innermost, "buttons", gravity.buttons.load() ? 1 : 0);
    Element(out, innermost, "menus", gravity.menus.load() ? 1 : 0);
    Element(out, innermost, "icons", gravity.icons.load() ? 1 : 0);
    Element(out, innermost, "listCtrlItems", gravity.listCtrlItems.load() ? 1 : 0);
    Element(out, innermost, "SnapTime", IntReadTimeText(gravity.snapTimer.GetDelay()));
    Element(out, innermost, "StickTime", IntReadTimeText(gravity.stickTimer.GetDelay()));
    Close(out, inner, "CursorGravity");
    Element(out, inner, "keyboardOverrideDelay",
            std::to_string(static_cast<unsigned>(behavior.keyboardOverrideDelay.load())));
    Close(out, indent, "CursorBehavior");
}

void WriteTrackingSettings(std::ostream& out, const std::string& indent, const TrackingSettings& tracking)
{
    const std::string inner = indent + Indent;
    Open(out, indent, "TrackingSettings");
    Element(out, inner, "CameraLEDs", tracking.CameraLEDs ? 1 : 0);
    Element(out, inner, "SelectiveGrayscale", tracking.SelectiveGrayscale ? 1 : 0);
    Element(out, inner, "ObjectSize", tracking.ObjectSize);
    Element(out, inner, "Preset", tracking.Preset);
    Element(out, inner, "ModifyCameraThreshold", tracking.ModifyCameraThreshold ? 1 : 0);
    Element(out, inner, "CameraThreshold", tracking.CameraThreshold);
    Close(out, indent, "TrackingSettings");
}

void WriteSetup(std::ostream& out, const std::string& indent, const SetupSettings& setup)
{
    const std::string inner = indent + Indent;
    Open(out, indent, "Setup");
    Element(out, inner, "runAtStartup", setup.runAtStartup ? 1 : 0);
    Element(out, inner, "runMinimized", setup.runMinimized ? 1 : 0);
    Element(out, inner, "minimizeToTray", setup.minimizeToTray ? 1 : 0);
    Element(out, inner, "showMini", setup.showMini ? 1 : 0);
    Element(out, inner, "periodicNews", setup.periodicNews ? 1 : 0);
    Element(out, inner, "profile", setup.profile);
    Close(out, indent, "Setup");
}

void WriteProfile(std::ostream& out, const std::string& indent, const ProfileRecords& records)
{
    const std::string inner = indent + Indent;
    Open(out, indent, "TessalySettings");
    WriteCursorSettings(out, inner, records.cursor);
    {
        const auto lock = records.LockClicks();
        WriteClickSettings(out, inner, records.clicks);
    }
    WriteCursorBehavior(out, inner, records.behavior);
    WriteTrackingSettings(out, inner, records.tracking);
    WriteSetup(out, inner, records.setup);
    Close(out, indent, "TessalySettings");
}

std::string ProfileText(const ProfileRecords& records)
{
    std::ostringstream out;
    WriteProfile(out, "", records);
    return out.str();
}

bool ReadCursorSettings(const xercesc::DOMElement* section, CursorEngine& cursor)
{
    int value = 0;
    if (!ReadInt(section, "linkXY", value))
        return false;
    cursor.SetLinkXY(value != 0);
    if (!ReadInt(section, "xSpeed", value))
        return false;
    cursor.SetXSpeed(std::clamp(value, MinSpeed, MaxSpeed));
    if (!ReadInt(section, "ySpeed", value))
        return false;
    cursor.SetYSpeed(std::clamp(value, MinSpeed, MaxSpeed));
    if (!ReadInt(section, "xSmoothing", value))
        return false;
    cursor.SetSmoothing(std::clamp(value, MinSmoothingValue, MaxSmoothingValue));
    if (!ReadInt(section, "ySmoothing", value))
        return false;
    if (!ReadInt(section, "invertX", value))
        return false;
    cursor.SetInvertX(value != 0);
    if (!ReadInt(section, "invertY", value))
        return false;
    cursor.SetInvertY(value != 0);
    std::string text;
    if (!ReadText(section, "rotationAngle", text))
        return false;
    int angle = 0;
    for (int i = 0; i < static_cast<int>(RotationNames.size()); ++i) {
        if (text == RotationNames[i])
            angle = i;
    }
    cursor.SetRotationAngle(angle);
    if (!ReadText(section, "motionMode", text))
        return false;
    cursor.SetMotionMode(text == "relative" ? 1 : 0);
    return true;
}

bool ReadHotKeys(const xercesc::DOMElement* section, ClickSettings& clicks)
{
    const xercesc::DOMNodeList* keys = XmlUtils::GetElementsByTagName(section, "Key");
    if (keys == nullptr)
        return false;
    const XMLSize_t count = std::min<XMLSize_t>(keys->getLength(), ClickSettings::SlotCount);
    for (XMLSize_t i = 0; i < count; ++i) {
        const xercesc::DOMNode* key = keys->item(i);
        int index = 0;
        if (!XmlUtils::GetNodeIntValue(key->getFirstChild(), index))
            return false;
        const std::string code = XmlUtils::GetAttribute(key, "virtualKeyCode");
        if (code.empty())
            return false;
        clicks.slots[i].SetCode(TruncateToCode(TextToDouble(code)));
        const std::string enabled = XmlUtils::GetAttribute(key, "enabled");
        if (enabled.empty())
            return false;
        clicks.enabled[i] = enabled != "0";
        const std::string sticky = XmlUtils::GetAttribute(key, "sticky");
        if (sticky.empty())
            return false;
        clicks.sticky[i] = sticky != "0";
    }
    return true;
}

void ReadSwitchs(const xercesc::DOMElement* section, SwitchSettings& switches)
{
    const xercesc::DOMNodeList* list = XmlUtils::GetElementsByTagName(section, "Switch");
    if (list == nullptr)
        return;
    // A command out of range keeps the value of the element before.
    int command = 0;
    for (XMLSize_t i = 0; i < list->getLength(); ++i) {
        const xercesc::DOMNode* element = list->item(i);
        const std::string number = XmlUtils::GetAttribute(element, "number");
        const std::string hotKey = XmlUtils::GetAttribute(element, "hotKey");
        const std::string sticky = XmlUtils::GetAttribute(element, "sticky");
        if (hotKey.empty())
            continue;
        const int value = TextToInt(hotKey);
        if (value >= -1 && value < ClickSettings::SlotCount)
            command = value;
        if (number == "one") {
            switches.actionOne = command;
            switches.stickyOne = sticky != "0";
        } else if (number == "two") {
            switches.actionTwo = command;
            switches.stickyTwo = sticky != "0";
        }
    }
}

bool ReadClickSettings(const xercesc::DOMElement* section, ClickSettings& clicks)
{
    const xercesc::DOMElement* hotKeys = OnlyChild(section, "HotKeys");
    if (hotKeys == nullptr || !ReadHotKeys(hotKeys, clicks))
        return false;
    const xercesc::DOMElement* switchs = OnlyChild(section, "Switchs");
    if (switchs == nullptr)
        return false;
    ReadSwitchs(switchs, clicks.switches);
    return ReadFlag(section, "showDwellClickingToolbar", clicks.showDwellClickingToolbar) &&
           ReadFlag(section, "doublClickAssist", clicks.doublClickAssist) &&
           ReadFlag(section, "speechReco", clicks.speechReco);
}

bool ReadCursorGravity(const xercesc::DOMElement* section, CursorGravity& gravity)
{
    if (!ReadAtomicFlag(section, "controlBoxes", gravity.controlBoxes) ||
        !ReadAtomicFlag(section, "buttons", gravity.buttons) ||
        !ReadAtomicFlag(section, "menus", gravity.menus) ||
        !ReadAtomicFlag(section, "icons", gravity.icons) ||
        !ReadAtomicFlag(section, "listCtrlItems", gravity.listCtrlItems))
        return false;
    int ms = 0;
    if (!ReadInt(section, "SnapTime", ms))
        return false;
    gravity.snapTimer.SetDelay(std::clamp<double>(ms, 0.0, gravity.snapTimer.GetSecond()));
    if (!ReadInt(section, "StickTime", ms))
        return false;
    gravity.stickTimer.SetDelay(std::clamp<double>(ms, 0.0, gravity.stickTimer.GetSecond()));
    return true;
}

bool ReadCursorBehavior(const xercesc::DOMElement* section, CursorBehavior& behavior)
{
    if (!ReadAtomicFlag(section, "useGravity", behavior.useGravity) ||
        !ReadAtomicFlag(section, "keyActivated", behavior.keyActivated) ||
        !ReadAtomicFlag(section, "startAtCenter", behavior.startAtCenter) ||
        !ReadAtomicFlag(section, "clickOnRelease", behavior.clickOnRelease))
        return false;
    std::string text;
    if (!ReadNonEmpty(section, "mouseOverrideDelay", text))
        return false;
    behavior.mouseOverrideTimer.SetDelay(
        std::clamp(TextToDouble(text), 0.0, behavior.mouseOverrideTimer.GetSecond()));
    const xercesc::DOMElement* gravity = OnlyChild(section, "CursorGravity");
    if (gravity == nullptr || !ReadCursorGravity(gravity, behavior.gravity))
        return false;
    if (!ReadNonEmpty(section, "keyboardOverrideDelay", text))
        return false;
    // An unsigned number of ms.
    behavior.keyboardOverrideDelay.store(
        TruncateToInt(std::clamp(TextToDouble(text), 0.0, MaxTypingDelayMs)));
    return true;
}

bool ReadTrackingSettings(const xercesc::DOMElement* section, TrackingSettings& tracking)
{
    int preset = 0;
    if (!ReadFlag(section, "CameraLEDs", tracking.CameraLEDs) ||
        !ReadFlag(section, "SelectiveGrayscale", tracking.SelectiveGrayscale) ||
        !ReadInt(section, "ObjectSize", tracking.ObjectSize) || !ReadInt(section, "Preset", preset))
        return false;
    tracking.ObjectSize = std::clamp(tracking.ObjectSize, MinObjectSize, tracking.maximumObjectSize);
    tracking.Preset = preset == TrackingSettings::PresetCrestlet ? TrackingSettings::PresetCrestlet : 1;
    if (!ReadFlag(section, "ModifyCameraThreshold", tracking.ModifyCameraThreshold) ||
        !ReadInt(section, "CameraThreshold", tracking.CameraThreshold))
        return false;
    tracking.CameraThreshold = std::clamp(tracking.CameraThreshold, MinCameraThreshold, MaxCameraThreshold);
    return true;
}

bool ReadSetup(const xercesc::DOMElement* section, SetupSettings& setup)
{
    if (!ReadFlag(section, "runAtStartup", setup.runAtStartup) ||
        !ReadFlag(section, "runMinimized", setup.runMinimized) ||
        !ReadFlag(section, "minimizeToTray", setup.minimizeToTray) ||
        !ReadFlag(section, "showMini", setup.showMini) ||
        !ReadFlag(section, "periodicNews", setup.periodicNews))
        return false;
    // The profile element is written for other readers but not read: the file's own name is the
    // profile's, so a copied or renamed file never saves into the file it was copied from.
    return true;
}

bool ReadProfile(const std::filesystem::path& path, ProfileRecords& records, SettingsMessages& messages)
{
    const SmallFile file = ReadSmallFile(path);
    if (!file) {
        messages.TellFileProblem(file.opened ? MsgReadProfileFailed : MsgOpenProfileFailed, path, file.error);
        return false;
    }
    std::string errorText;
    const Quillon::XmlParser parser = XmlUtils::LoadXmlFromMemory(file.bytes, path.string(), errorText);
    if (!parser) {
        messages.Tell(MsgReadProfileFailed, {path.string(), errorText});
        return false;
    }
    const xercesc::DOMDocument* document = parser->getDocument();
    // Read whole into a copy first: the running program gets all of a profile or none of it.
    StagedProfile staged(records);
    ProfileRecords& into = staged.Records();
    for (std::size_t i = 0; i < SectionNames.size(); ++i) {
        const xercesc::DOMNodeList* list = XmlUtils::GetElementsByTagName(document, SectionNames[i]);
        const xercesc::DOMElement* section =
            list != nullptr && list->getLength() == 1 ? AsElement(list->item(0)) : nullptr;
        bool ok = section != nullptr;
        switch (ok ? i : SectionNames.size()) {
        case 0:
            ok = ReadCursorSettings(section, into.cursor);
            break;
        case 1:
            ok = ReadClickSettings(section, into.clicks);
            break;
        case 2:
            ok = ReadCursorBehavior(section, into.behavior);
            break;
        case 3:
            ok = ReadTrackingSettings(section, into.tracking);
            break;
        case 4:
            ok = ReadSetup(section, into.setup);
            break;
        default:
            break;
        }
        if (!ok) {
            messages.Tell(MsgReadProfileFailed,
                          {path.string(), "<" + std::string(SectionNames[i]) +
                                              ">: missing, given more than once, or a value in it is "
                                              "missing or cannot be read"});
            return false;
        }
    }
    staged.ApplyTo(records);
    return true;
}

bool LoadProfile(const std::string& name, ProfileRecords& records, SettingsMessages& messages)
{
    const std::filesystem::path path = ProfilePath(name);
    if (!IsValidProfileName(name)) {
        messages.Tell(MsgOpenProfileFailed, {path.string()});
        return false;
    }
    if (!ReadProfile(path, records, messages))
        return false;
    // The file's own name is the profile's, whatever name a copied or renamed file holds inside.
    records.setup.profile = name;
    return true;
}

FileResult SaveProfile(const std::string& name, const ProfileRecords& records, DiskWriter& disk)
{
    if (!IsValidProfileName(name))
        return {EINVAL};
    return WriteFileAtomically(ProfilePath(name), ProfileText(records), disk);
}

std::string ReadInitFile(const std::filesystem::path& folder, int* error)
{
    const SmallFile file = ReadSmallFile(folder / InitFileName);
    if (error != nullptr)
        *error = file || file.error == ENOENT ? 0 : file.error;
    if (!file)
        return {};
    std::string errorText;
    const Quillon::XmlParser parser =
        XmlUtils::LoadXmlFromMemory(file.bytes, (folder / InitFileName).string(), errorText);
    if (!parser)
        return {};
    const xercesc::DOMNodeList* list = XmlUtils::GetElementsByTagName(parser->getDocument(), "Profile");
    std::string name;
    if (list == nullptr || list->getLength() != 1 || !XmlUtils::GetNodeStringValue(list, name))
        return {};
    return IsValidProfileName(name) ? name : std::string{};
}

std::string InitFileText(const std::string& name)
{
    std::ostringstream out;
    Open(out, "", "TessalyInit");
    Element(out, XmlUtils::XmlIndentIncrement, "Profile", name);
    Close(out, "", "TessalyInit");
    return out.str();
}

FileResult WriteInitFile(const std::string& name, DiskWriter& disk, const std::filesystem::path& folder)
{
    // A name that could not be read back is written as none.
    return WriteFileAtomically(folder / InitFileName, InitFileText(IsValidProfileName(name) ? name : ""),
                               disk);
}

} // namespace tessaly
