// SPDX-License-Identifier: MIT
// The form reader: parses the text and applies it as it goes, so that every
// setter runs in file order with the component in its loading state. Only
// references to components wait, until the whole form is read.
#include <algorithm>

#include "toolkit/core/colortext.h"
#include "toolkit/core/text_case.h"
#include "toolkit/forms/form_stream.h"
#include "toolkit/forms/lexer_p.h"
#include "toolkit/forms/published.h"
#include "toolkit/forms/text_util_p.h"

namespace orbimeter {

using forms_text::Describe;
using forms_text::TReadFailure;
using forms_text::TToken;
using forms_text::TTokenKind;

namespace {

// Reads a form's text in one recursive descent and builds the components as it goes. An object's
// statements become nested objects or properties, and a property's kind picks the routine that
// reads its value and calls the setter. Each of these routines starts with the current token on
// the first token of its construct and leaves it on the one after. References are queued and set
// after parsing, then the loading state ends. An error unwinds to Run, which undoes the reading
// and raises EReadError with a line number.
std::string Expected(TPropKind kind) {
  switch (kind) {
    case TPropKind::Integer:
    case TPropKind::Int64: return "an integer";
    case TPropKind::Float: return "a number";
    case TPropKind::Bool: return "True or False";
    case TPropKind::Enum: return "an enumeration member";
    case TPropKind::Set: return "a set";
    case TPropKind::Color: return "a colour";
    case TPropKind::String: return "a string";
    case TPropKind::Strings: return "a list of strings";
    case TPropKind::Class: return "its own properties";
    case TPropKind::Collection: return "a collection";
    case TPropKind::Event: return "a method name";
    case TPropKind::Binary: return "binary data";
    case TPropKind::Component: return "a component name";
  }
  return "a value";
}

bool IsSymbol(const TToken& t, char c) { return t.Kind == TTokenKind::Symbol && t.Symbol == c; }
bool IsWord(const TToken& t, std::string_view word) { return t.Kind == TTokenKind::Ident && SameText(t.Text, word); }

// The first count parts, each after a separator but the first.
std::string Join(const std::vector<std::string>& parts, std::size_t count, std::string_view separator = ".") {
  std::string result;
  for (std::size_t i = 0; i < count && i < parts.size(); ++i) {
    if (i) result += separator;
    result += parts[i];
  }
  return result;
}

// Compares addresses and never looks through c, so Abandon can ask about a component that has
// already been destroyed along with another one.
bool OwnsComponent(const TComponent& owner, const TComponent* c) {
  for (int i = 0; i < owner.ComponentCount(); ++i)
    if (owner.Components(i) == c) return true;
  return false;
}

// A reference read, set once every component of the form exists.
struct TPendingReference {
  TPersistent* Object;  // a component (published.h): it outlives the reading
  const TPropInfo* Prop;
  std::string Path;
  std::string Name;
  // Kept because the lexer is at the end of the text when the reference is resolved.
  int Line;
};

// One reader serves one call. With existingRoot the text is read into that component, with
// rootOwner a new root belongs to that owner, and with neither the reader holds the new root until
// TakeRoot. The text is kept as a view and must outlive the reader.
class TFormReader {
 public:
  TFormReader(std::string_view text, const TReadLimits& limits, TComponent* existingRoot, TComponent* rootOwner)
      : text_(text), limits_(limits), existing_(existingRoot), rootOwner_(rootOwner) {}

  // Reads everything and runs Loaded; on failure cleans up and raises
  // EReadError. The root is then the caller's (see Root/TakeRoot).
  void Run();
  TComponent* Root() const { return root_; }
  // Holds a component only when the root was created without an owner; in the other two modes it
  // gives null.
  std::unique_ptr<TComponent> TakeRoot() { return std::move(createdRoot_); }

 private:
  void Parse();
  void ReadObject(TComponent* parent);
  TComponent* MakeComponent(const TClassInfo& info, const std::string& name, TComponent* parent);
  void ReadProperty(TPersistent& object);
  void ReadValue(TPersistent& object, const TPropInfo& prop, const std::string& path);
  void ReadOrdinal(TPersistent& object, const TPropInfo& prop, const std::string& path);
  void ReadFloat(TPersistent& object, const TPropInfo& prop, const std::string& path);
  void ReadSet(TPersistent& object, const TPropInfo& prop, const std::string& path);
  void ReadEvent(TPersistent& object, const TPropInfo& prop, const std::string& path);
  void ReadReference(TPersistent& object, const TPropInfo& prop, const std::string& path);
  void ResolveReferences();
  void ReadStrings(TPersistent& object, const TPropInfo& prop);
  void ReadCollection(TPersistent& object, const TPropInfo& prop, const std::string& path);
  std::string ReadStringExpr();
  void Finish();
  void Abandon() noexcept;

  const TToken& Token() const { return lex_->Token(); }
  const TToken& Next() { return lex_->Next(); }
  [[noreturn]] void Fail(const std::string& reason) const { lex_->Fail(reason); }
  [[noreturn]] void FailAt(int line, const std::string& reason) const { throw TReadFailure{line, reason}; }
  [[noreturn]] void WrongValue(const TPropInfo& prop, const std::string& path) const {
    if (prop.Kind == TPropKind::Class) Fail("Property " + path + " is an object: set its own properties");
    Fail("Property " + path + " expects " + Expected(prop.Kind) + ", not " + Describe(Token()));
  }
  // The reason names what the property takes: its members, or the kind of
  // value, so that a wrong one can be put right from the message alone.
  [[noreturn]] void InvalidValue(const TPropInfo& prop, const std::string& path) const {
    std::string takes;
    switch (prop.Kind) {
      case TPropKind::Bool: takes = "True or False"; break;
      case TPropKind::Color: takes = "a colour name or a number"; break;
      case TPropKind::Enum: takes = "one of " + Join(prop.Names, prop.Names.size(), ", "); break;
      case TPropKind::Set: takes = "members " + Join(prop.Names, prop.Names.size(), ", "); break;
      default: break;
    }
    Fail("Invalid value " + Describe(Token()) + " for property " + path + (takes.empty() ? "" : " (" + takes + ")"));
  }
  // Objects and collections share this one counter: the root is level 1, and a collection directly
  // in it is level 2. ReadObject and ReadCollection step back down when they finish. A failure
  // does not, which is harmless because it ends the whole reading.
  void Enter(int line) {
    if (++depth_ > limits_.MaxDepth) FailAt(line, "Nesting too deep");
  }
  // One total for the whole text, shared by collection items, string list entries and component
  // references.
  void CountItem() {
    if (++items_ > limits_.MaxItems) Fail("Too many items");
  }

  std::string_view text_;
  TReadLimits limits_;
  TComponent* existing_;
  TComponent* rootOwner_;
  std::unique_ptr<forms_text::TLexer> lex_;
  std::unique_ptr<TComponent> createdRoot_;  // a new root without owner
  TComponent* root_ = nullptr;
  const TClassInfo* rootInfo_ = nullptr;
  std::vector<TComponent*> read_;  // root first, then in file order
  // Members already pointed at new components, which Abandon has to clear before those components
  // go.
  std::vector<const TFieldInfo*> boundFields_;
  std::vector<TPendingReference> references_;
  int depth_ = 0;
  std::size_t items_ = 0;
  int line_ = 1;  // of the statement being applied, for errors from setters
};

// A TReadFailure knows its own line. Other exceptions, such as those from a setter, get the line
// of the statement being applied. The message is complete before Abandon starts, since that clears
// the reader's state.
void TFormReader::Run() {
  std::string message;
  try {
    Parse();
    Finish();
    return;
  } catch (const TReadFailure& f) {
    message = "Line " + std::to_string(f.Line) + ": " + f.Reason;
  } catch (const std::exception& e) {
    message = "Line " + std::to_string(line_) + ": " + e.what();
  }
  Abandon();
  throw EReadError(message);
}

void TFormReader::Parse() {
  // The lexer is built here and not in the constructor, so that a failure on the very first token
  // is caught in Run. That token is already current afterwards, hence no Next before the test.
  lex_ = std::make_unique<forms_text::TLexer>(text_, limits_.MaxTokenBytes);
  if (!IsWord(Token(), "object")) Fail("'object' expected, not " + Describe(Token()));
  ReadObject(nullptr);
  if (Token().Kind != TTokenKind::EndOfText) Fail("Text after the end of the root object: " + Describe(Token()));
}

void TFormReader::ReadObject(TComponent* parent) {
  // Copied now, because the token moves on: the line is for errors found at the far end of the
  // object, the column for matching its 'end'.
  const int line = Token().Line, column = Token().Column;
  line_ = line;
  Enter(line);
  if (Next().Kind != TTokenKind::Ident) Fail("Class name expected, not " + Describe(Token()));
  std::string name, className = Token().Text;
  // Both 'object Form1: TForm1' and 'object TForm1' are accepted. The first word is taken for the
  // class until a colon shows that it was the name.
  if (IsSymbol(Next(), ':')) {
    if (Next().Kind != TTokenKind::Ident) Fail("Class name expected, not " + Describe(Token()));
    name = std::move(className);
    className = Token().Text;
    Next();
  }
  const TClassInfo* info = FindClass(className);
  if (!info) FailAt(line, "Class " + className + " not found");
  TComponent* component = MakeComponent(*info, name, parent);
  const std::string label = name.empty() ? className : name;
  for (;;) {
    const TToken& t = Token();
    // An 'end' left of this object's own 'object' closes an outer one: the
    // one that lacks its 'end' is this one.
    if (IsWord(t, "end") && parent && t.Column < column) FailAt(line, "Object " + label + " has no 'end'");
    if (IsWord(t, "end")) break;
    if (t.Kind == TTokenKind::EndOfText) FailAt(line, "Object " + label + " has no 'end'");
    // The parent is fully set up before its children are read, and statements apply strictly in
    // file order, so a property written after a child is also set after that child exists.
    if (IsWord(t, "object")) ReadObject(component);
    else ReadProperty(*component);
  }
  Next();
  --depth_;
}

// Makes or adopts the component and brings it to the point where its properties can be read. The
// order matters: it is recorded for cleanup first, then put in its loading state, then named,
// bound to the root's member and joined to its parent.
TComponent* TFormReader::MakeComponent(const TClassInfo& info, const std::string& name, TComponent* parent) {
  const int line = line_;
  TComponent* component = nullptr;
  if (!parent && existing_) {
    // An existing root may be of the class named in the text or of a descendant, but nothing else.
    if (!info.IsInstance || !info.IsInstance(*existing_))
      FailAt(line, "Class " + info.Name + " does not match the root " + existing_->ClassName());
    component = existing_;
  } else {
    if (!info.Create) FailAt(line, "Class " + info.Name + " is not a component class");
    // The root counts as well, so a limit of 10000 allows the root and 9999 others.
    if (read_.size() >= limits_.MaxComponents) FailAt(line, "Too many components");
    if (parent) {
      // Every nested component is owned by the root, however deep it stands; parent matters only
      // to the hook below. This is what lets ResolveReferences find each one through the root by
      // name.
      component = info.Create(root_);
    } else if (rootOwner_) {
      component = info.Create(rootOwner_);
    } else {
      createdRoot_.reset(info.Create(nullptr));
      component = createdRoot_.get();
    }
  }
  if (!parent) {
    // Set before any step that can still fail, because Abandon finds its work through root_.
    root_ = component;
    // Taken from the component and not from the class named in the text: an existing root may be a
    // descendant that has the members and methods the text refers to.
    rootInfo_ = GetClassInfo(component);
  }
  read_.push_back(component);
  // Set before the name and every property, so that each setter already sees the component as
  // loading.
  component->IncludeState(csLoading);
  component->IncludeState(csReading);
  if (!name.empty()) component->SetName(name);
  // The root has no member to fill and no parent to join.
  if (!parent) return component;
  if (const TFieldInfo* field = rootInfo_ ? rootInfo_->FindField(name) : nullptr) {
    if (!field->Set(*root_, component))
      FailAt(line, "Component " + name + " (" + info.Name + ") does not fit the member " + field->Name);
    // Recorded only after Set succeeded, so that Abandon clears just the members this reading has
    // filled.
    boundFields_.push_back(field);
  }
  // Runs before any property of the component is read, so the setters that follow come after the
  // joining.
  if (const TParentHook* hook = info.ParentHook()) (*hook)(*component, *parent);
  return component;
}

void TFormReader::ReadProperty(TPersistent& object) {
  line_ = Token().Line;
  if (Token().Kind != TTokenKind::Ident) Fail("Property name expected, not " + Describe(Token()));
  std::vector<std::string> path{Token().Text};
  while (IsSymbol(Next(), '.')) {
    if (Next().Kind != TTokenKind::Ident) Fail("Property name expected, not " + Describe(Token()));
    path.push_back(Token().Text);
    // MaxDepth bounds the names in one dotted path too, separately from depth_.
    if (path.size() > static_cast<std::size_t>(limits_.MaxDepth)) Fail("Property path too long");
  }
  if (!IsSymbol(Token(), '=')) {
    // A word alone on its line: reported there, not where the next one is.
    if (Token().Line != line_) FailAt(line_, "Stray word '" + Join(path, path.size()) + "': '=' expected after it");
    Fail("'=' expected, not " + Describe(Token()));
  }
  Next();
  TPersistent* target = &object;
  const TPropInfo* prop = nullptr;
  // Walks the path one object at a time. For Font.Style the first round finds Font in the object's
  // class and steps into the object it returns, and the second finds Style in that object's class.
  // The class is looked up anew each round because target changes.
  for (std::size_t i = 0; i < path.size(); ++i) {
    const TClassInfo* info = GetClassInfo(target);
    prop = info ? info->FindProp(path[i]) : nullptr;
    if (!prop) FailAt(line_, "Property " + Join(path, i + 1) + " does not exist");
    if (i + 1 == path.size()) break;
    // The classic tools write a list as its Strings: Items.Strings = ( ... ).
    if (prop->Kind == TPropKind::Strings && i + 2 == path.size() && SameText(path[i + 1], "Strings")) break;
    if (prop->Kind != TPropKind::Class) FailAt(line_, "Property " + Join(path, i + 1) + " is not an object");
    // The object belongs to the property's holder; the reader only sets properties in it and never
    // creates it.
    target = prop->GetObject(*target);
    if (!target) FailAt(line_, "Property " + Join(path, i + 1) + " has no object");
  }
  ReadValue(*target, *prop, Join(path, path.size()));
}

// Token() is the first token after '='. Each branch reads the whole value before it calls the
// setter, so a value with a syntax error is never applied in part, except for a collection, which
// fills as it is read.
void TFormReader::ReadValue(TPersistent& object, const TPropInfo& prop, const std::string& path) {
  switch (prop.Kind) {
    case TPropKind::Integer:
    case TPropKind::Int64:
    case TPropKind::Bool:
    case TPropKind::Enum:
    case TPropKind::Color: ReadOrdinal(object, prop, path); return;
    case TPropKind::Set: ReadSet(object, prop, path); return;
    case TPropKind::Float: ReadFloat(object, prop, path); return;
    case TPropKind::String: {
      if (Token().Kind != TTokenKind::String) WrongValue(prop, path);
      // A lone literal goes this way too, since a '+' may follow it.
      const std::string value = ReadStringExpr();
      prop.SetString(object, value);
      return;
    }
    case TPropKind::Strings: ReadStrings(object, prop); return;
    case TPropKind::Collection: ReadCollection(object, prop, path); return;
    case TPropKind::Event: ReadEvent(object, prop, path); return;
    case TPropKind::Component: ReadReference(object, prop, path); return;
    case TPropKind::Binary: {
      if (!IsSymbol(Token(), '{')) WrongValue(prop, path);
      const std::vector<std::uint8_t> data = lex_->ReadBinary(limits_.MaxBinaryBytes);
      prop.ReadData(object, data);
      // ReadBinary works on the raw text inside the braces; this takes up ordinary tokens again.
      Next();
      return;
    }
    case TPropKind::Class: WrongValue(prop, path);
  }
}

// Handles the kinds whose value travels as a 64-bit integer. A Bool or Enum takes only a word,
// never its number; the others take a number or, where names are known for them, a word.
void TFormReader::ReadOrdinal(TPersistent& object, const TPropInfo& prop, const std::string& path) {
  const TToken& t = Token();
  std::int64_t value = 0;
  if (t.Kind == TTokenKind::Integer && prop.Kind != TPropKind::Bool && prop.Kind != TPropKind::Enum) {
    value = t.Integer;
    // Int64 keeps the number as the lexer gave it, hexadecimal or not.
    if (prop.Kind != TPropKind::Int64) {
      // $ and up to eight digits is a 32-bit pattern ($FF000000 < 0); a
      // colour also reads any 32-bit unsigned decimal that way.
      if (t.Hex) {
        if (t.HexDigits > 8) Fail("Integer " + t.Text + " out of range for property " + path);
        // Goes through the unsigned type to keep the low 32 bits: $FF000000 is 4278190080 and
        // becomes -16777216, while $7FFFFFFF stays 2147483647.
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(t.Integer));
      } else if (prop.Kind == TPropKind::Color && value > INT32_MAX && value <= UINT32_MAX) {
        // A colour written as 4278190080 becomes -16777216, the same as its hexadecimal form.
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
      }
    }
  } else if (t.Kind == TTokenKind::Ident) {
    bool found = false;
    if (prop.Kind == TPropKind::Bool) {
      found = SameText(t.Text, "True") || SameText(t.Text, "False");
      value = SameText(t.Text, "True");
    } else if (prop.Kind == TPropKind::Enum) {
      for (std::size_t i = 0; i < prop.Names.size() && !found; ++i)
        if (SameText(prop.Names[i], t.Text)) found = true, value = static_cast<std::int64_t>(i);
    } else if (prop.Idents.FromIdent) {
      // A property's own names come before the general colour names, which are tried only for a
      // colour that has none.
      found = prop.Idents.FromIdent(t.Text, value);
    } else if (prop.Kind == TPropKind::Color) {
      TColor color = 0;
      found = IdentToColor(t.Text, color);
      value = color;
    }
    // A word of the right sort but with an unknown meaning fails here, with the permitted values;
    // a token of the wrong sort fails in WrongValue.
    if (!found) InvalidValue(prop, path);
  } else {
    WrongValue(prop, path);
  }
  prop.SetOrd(object, value);
  Next();
}

void TFormReader::ReadFloat(TPersistent& object, const TPropInfo& prop, const std::string& path) {
  long double value = 0;
  const TToken& t = Token();
  if (t.Kind == TTokenKind::Integer) {
    value = static_cast<long double>(t.Integer);
    // A hexadecimal number is a bit pattern for integers and is not accepted as a floating-point
    // value.
    if (t.Hex) WrongValue(prop, path);
  } else if (t.Kind == TTokenKind::Float) {
    value = t.Float;
  } else if (IsWord(t, "NAN")) {
    value = std::numeric_limits<long double>::quiet_NaN();
  } else if (IsWord(t, "INF")) {
    value = std::numeric_limits<long double>::infinity();
  } else if (IsSymbol(t, '-')) {
    // A minus sign that arrives as a token of its own is accepted only in front of INF.
    if (!IsWord(Next(), "INF")) InvalidValue(prop, path);
    value = -std::numeric_limits<long double>::infinity();
  } else {
    WrongValue(prop, path);
  }
  prop.SetFloat(object, value);
  Next();
}

void TFormReader::ReadSet(TPersistent& object, const TPropInfo& prop, const std::string& path) {
  if (!IsSymbol(Token(), '[')) WrongValue(prop, path);
  std::uint64_t bits = 0;
  // An empty pair of brackets skips the loop and sets the property to 0, which clears the set.
  if (!IsSymbol(Next(), ']')) {
    for (;;) {
      if (Token().Kind != TTokenKind::Ident) Fail("Set member expected, not " + Describe(Token()));
      std::size_t i = 0;
      while (i < prop.Names.size() && !SameText(prop.Names[i], Token().Text)) ++i;
      // Positions 0 to 62 are usable, which keeps the sign bit of the 64-bit value clear.
      if (i == prop.Names.size() || i >= 63) InvalidValue(prop, path);
      // The position in Names is the bit number: [fsBold, fsUnderline] in a font's Style gives 1 +
      // 4 = 5. Naming a member twice changes nothing.
      bits |= std::uint64_t{1} << i;
      if (IsSymbol(Next(), ']')) break;
      if (!IsSymbol(Token(), ',')) Fail("',' or ']' expected, not " + Describe(Token()));
      // After a comma the loop demands another member, so '[fsBold,]' is an error.
      Next();
    }
  }
  prop.SetOrd(object, static_cast<std::int64_t>(bits));
  Next();
}

void TFormReader::ReadEvent(TPersistent& object, const TPropInfo& prop, const std::string& path) {
  if (Token().Kind != TTokenKind::Ident) WrongValue(prop, path);
  // Handlers are looked up in the root's class and bound to the root, also for the events of a
  // nested object. The root exists from the start, so unlike a reference an event can be bound at
  // once.
  const TMethodInfo* method = rootInfo_ ? rootInfo_->FindMethod(Token().Text) : nullptr;
  if (!method) Fail("Method " + Token().Text + " not found in " + (rootInfo_ ? rootInfo_->Name : "the root"));
  if (method->EventType != prop.EventType) Fail("Method " + method->Name + " does not fit event " + path);
  prop.SetEvent(object, method->Bind(*root_));
  Next();
}

void TFormReader::ReadReference(TPersistent& object, const TPropInfo& prop, const std::string& path) {
  if (Token().Kind != TTokenKind::Ident) WrongValue(prop, path);
  CountItem();
  // Nothing is set yet, since the component named may stand further down in the text. Path and
  // name are stored as copies, because the token is about to change.
  references_.push_back({&object, &prop, path, Token().Text, Token().Line});
  Next();
}

// A component the root owns, else the root itself, by name.
void TFormReader::ResolveReferences() {
  for (const TPendingReference& r : references_) {
    // An exception out of SetComponent is then reported at the line of the reference and not at
    // the last statement of the text.
    line_ = r.Line;
    TComponent* component = root_->FindComponent(r.Name);
    if (!component && SameText(root_->Name(), r.Name)) component = root_;
    if (!component) FailAt(r.Line, "Component " + r.Name + " not found for property " + r.Path);
    if (!r.Prop->SetComponent(*r.Object, component)) {
      const TClassInfo* info = GetClassInfo(component);
      FailAt(r.Line, "Component " + r.Name + " (" + (info ? info->Name : component->ClassName()) +
                         ") does not fit property " + r.Path);
    }
  }
}

void TFormReader::ReadStrings(TPersistent& object, const TPropInfo& prop) {
  if (!IsSymbol(Token(), '(')) WrongValue(prop, prop.Name);
  std::vector<std::string> lines;
  Next();
  // Entries have no separator: 'a' 'b' are two entries, while 'a' + 'b' is one. The end of the
  // text is not a string, so it fails inside the loop.
  while (!IsSymbol(Token(), ')')) {
    if (Token().Kind != TTokenKind::String) Fail("String or ')' expected, not " + Describe(Token()));
    CountItem();
    lines.push_back(ReadStringExpr());
  }
  // The list is handed over in one call, after its closing parenthesis has been seen.
  prop.SetStrings(object, lines);
  Next();
}

void TFormReader::ReadCollection(TPersistent& object, const TPropInfo& prop, const std::string& path) {
  if (!IsSymbol(Token(), '<')) WrongValue(prop, path);
  const int line = Token().Line;
  // The cast gives null both for a missing object and for one that is not a collection.
  auto* collection = dynamic_cast<TCollection*>(prop.GetObject(object));
  if (!collection) Fail("Property " + path + " has no collection");
  Enter(line);
  Next();
  // The whole filling is one update of the collection, including the clearing of whatever it held
  // before.
  collection->Updating([&] {
    collection->Clear();
    std::size_t count = 0;
    while (!IsSymbol(Token(), '>')) {
      if (Token().Kind == TTokenKind::EndOfText) FailAt(line, "Collection " + path + " has no '>'");
      if (!IsWord(Token(), "item")) Fail("'item' or '>' expected, not " + Describe(Token()));
      const int itemLine = Token().Line;
      // Limits this collection alone; CountItem below adds the item to the total for the whole
      // text.
      if (++count > limits_.MaxCollectionItems)
        Fail("Too many items in " + path + " (more than " + std::to_string(limits_.MaxCollectionItems) + ")");
      CountItem();
      Next();
      // The item joins the collection before its properties are read, so its setters run on a
      // member of it. A property may itself be a collection, which comes back here one level
      // deeper.
      TCollectionItem* item = collection->Add();
      while (!IsWord(Token(), "end")) {
        if (Token().Kind == TTokenKind::EndOfText) FailAt(itemLine, "Item of " + path + " has no 'end'");
        ReadProperty(*item);
      }
      Next();
    }
  });
  Next();
  --depth_;
}

// Expects the current token to be a string, which both callers have checked. Stops at the first
// token that is not a '+' and leaves it current.
std::string TFormReader::ReadStringExpr() {
  std::string value = Token().Text;
  while (IsSymbol(Next(), '+')) {
    if (Next().Kind != TTokenKind::String) Fail("String expected after '+', not " + Describe(Token()));
    // The lexer limits each literal, and this limits the joined result; otherwise many short
    // pieces could add up to any length.
    if (value.size() + Token().Text.size() > limits_.MaxTokenBytes) Fail("String too long");
    value += Token().Text;
  }
  return value;
}

// References are set while csReading still holds. The flag is then cleared on every component
// before the first Loaded runs, so that no Loaded meets another component of the form that is
// still being read.
void TFormReader::Finish() {
  ResolveReferences();
  for (TComponent* c : read_) c->ExcludeState(csReading);
  for (TComponent* c : read_) c->Loaded();
}

void TFormReader::Abandon() noexcept {
  try {
    // Members are cleared first, while the root still exists, so that none is left pointing at a
    // destroyed component.
    if (root_)
      for (const TFieldInfo* field : boundFields_) field->Set(*root_, nullptr);
    if (createdRoot_) {
      // Destroying the root takes the components it owns with it.
      createdRoot_.reset();
    } else if (root_ && root_ != existing_) {
      // RemoveComponent hands back ownership, and resetting the result destroys the root and what
      // it owns.
      if (rootOwner_) rootOwner_->RemoveComponent(root_).reset();
    } else if (existing_ && !read_.empty()) {
      // Last created first: a component may free those it made parents of.
      for (auto it = read_.rbegin(); it != read_.rend(); ++it)
        if (*it != existing_ && OwnsComponent(*existing_, *it)) existing_->RemoveComponent(*it).reset();
      // An existing root outlives the failure, so it must not stay in its loading state. Finish
      // does not get that far when the reading fails.
      existing_->ExcludeState(csReading);
      existing_->ExcludeState(csLoading);
    }
  } catch (...) {
    // Cleaning up after a failed read must not hide the read error.
  }
  // These pointers may now lead to destroyed objects.
  root_ = nullptr;
  read_.clear();
  references_.clear();
}

}  // namespace

std::unique_ptr<TComponent> ReadComponentFromText(std::string_view Text, const TReadLimits& Limits) {
  TFormReader reader(Text, Limits, nullptr, nullptr);
  reader.Run();
  return reader.TakeRoot();
}

TComponent* ReadComponentFromText(std::string_view Text, TComponent* Owner, const TReadLimits& Limits) {
  // A null owner would otherwise select the mode where the reader owns the root and destroys it on
  // return, leaving the caller a dangling pointer.
  if (!Owner) throw EInvalidOperation("A form read for an owner needs the owner");
  TFormReader reader(Text, Limits, nullptr, Owner);
  reader.Run();
  return reader.Root();
}

void ReadComponentResource(TComponent* Root, std::string_view Text, const TReadLimits& Limits) {
  // Raised outside Run, so the text puts in the line prefix itself to match the other errors.
  if (!Root) throw EReadError("Line 1: No component to read into");
  TFormReader reader(Text, Limits, Root, nullptr);
  reader.Run();
}

}  // namespace orbimeter
