// SPDX-License-Identifier: MIT
// The form writer: walks the published declarations and writes the values
// that differ from their defaults.
#include <cmath>

#include "toolkit/core/colortext.h"
#include "toolkit/forms/form_stream.h"
#include "toolkit/forms/published.h"
#include "toolkit/forms/text_util_p.h"

namespace orbimeter {

namespace {

// The reader refuses deeper nesting, so the writer does not produce it.
constexpr int kMaxDepth = 64;

// Writes a component tree as text that the form reader takes back. WriteComponent writes an
// object's properties and then its children; WriteProps picks the stored properties, and WriteProp
// leaves out those at their default. All of them append to out_, so the order of calls is the
// order of the text. The depth passed down guards against runaway nesting, while indent is only
// layout.
class TFormWriter {
 public:
  explicit TFormWriter(TComponent& root) : root_(root) {}
  std::string Write() {
    WriteComponent(root_, 0);
    // Moves the text out, so a writer is good for one call.
    return std::move(out_);
  }

 private:
  void WriteComponent(TComponent& component, int depth);
  void WriteProps(TPersistent& object, const std::string& prefix, int indent, int depth);
  void WriteProp(TPersistent& object, const TPropInfo& prop, const std::string& prefix, int indent, int depth);
  std::string OrdinalText(const TPropInfo& prop, std::int64_t value) const;
  std::string ReferenceName(const TComponent* component) const;
  void WriteStringValue(const std::string& value, int indent, bool first);
  void WriteCollection(TCollection& collection, int indent, int depth);
  void WriteBinary(const std::vector<std::uint8_t>& data, int indent);

  void Line(int indent, const std::string& text) {
    out_.append(static_cast<std::size_t>(indent), ' ');
    out_ += text;
    out_ += '\n';
  }
  // Blocks of properties count as levels too: the root is 0, its properties 1, a collection among
  // them 2 and the properties of its items 3. Level 64 still passes.
  static void Check(int depth) {
    if (depth > kMaxDepth) throw EInvalidOperation("Objects nested too deeply to be written");
  }

  TComponent& root_;
  std::string out_;
};

// csWriting while a component is written, also when writing fails.
class TWritingState {
 public:
  // Remembers whether the flag was set already, so that the end of this guard does not clear it
  // for an outer one.
  explicit TWritingState(TComponent& c) : c_(c), had_(c.ComponentState().Contains(csWriting)) {
    c.IncludeState(csWriting);
  }
  ~TWritingState() {
    if (!had_) c_.ExcludeState(csWriting);
  }
  // A copy would clear the flag a second time, possibly while the component is still being
  // written.
  TWritingState(const TWritingState&) = delete;
  TWritingState& operator=(const TWritingState&) = delete;

 private:
  TComponent& c_;
  bool had_;
};

const TClassInfo& InfoOf(const TPersistent& object) {
  const TClassInfo* info = GetClassInfo(&object);
  if (!info) throw EInvalidOperation("Class " + object.ClassName() + " is not registered for forms");
  return *info;
}

void TFormWriter::WriteComponent(TComponent& component, int depth) {
  Check(depth);
  TWritingState writing(component);
  const TClassInfo& info = InfoOf(component);
  const int indent = depth * 2;
  // A component without a name gets only its class, the short form that ReadObject also accepts.
  Line(indent, "object " + (component.Name().empty() ? info.Name : component.Name() + ": " + info.Name));
  WriteProps(component, "", indent + 2, depth + 1);
  // The class decides what its children are. For a plain TComponent only the root passes on what
  // it owns, so a component owned by the root is not written again under another.
  if (const TChildrenHook* children = info.ChildrenHook())
    (*children)(component, root_, [&](TComponent* child) {
      if (child) WriteComponent(*child, depth + 1);
    });
  Line(indent, "end");
}

void TFormWriter::WriteProps(TPersistent& object, const std::string& prefix, int indent, int depth) {
  Check(depth);
  for (const TPropInfo* prop : InfoOf(object).PublishedProps())
    if (!prop->IsStored || prop->IsStored(object)) WriteProp(object, *prop, prefix, indent, depth);
}

void TFormWriter::WriteProp(TPersistent& object, const TPropInfo& prop, const std::string& prefix, int indent,
                            int depth) {
  // The prefix holds the path of enclosing objects, so Style inside Font is written as Font.Style.
  const std::string name = prefix + prop.Name;
  switch (prop.Kind) {
    case TPropKind::Integer:
    case TPropKind::Int64:
    case TPropKind::Bool:
    case TPropKind::Enum:
    case TPropKind::Set:
    case TPropKind::Color: {
      const std::int64_t value = prop.GetOrd(object);
      if (!prop.AlwaysStored && prop.OrdDefault && value == *prop.OrdDefault) return;
      Line(indent, name + " = " + OrdinalText(prop, value));
      return;
    }
    case TPropKind::Float: {
      const long double value = prop.GetFloat(object);
      if (value == 0) return;
      if (!prop.AlwaysStored && prop.FloatDefault && value == *prop.FloatDefault) return;
      Line(indent, name + " = " + forms_text::FloatToText(value, prop.FloatBits));
      return;
    }
    case TPropKind::String: {
      const std::string value = prop.GetString(object);
      if (!prop.AlwaysStored && value == prop.StringDefault) return;
      out_.append(static_cast<std::size_t>(indent), ' ');
      out_ += name + " =";
      WriteStringValue(value, indent + 2, true);
      out_ += '\n';
      return;
    }
    case TPropKind::Strings: {
      const std::vector<std::string> lines = prop.GetStrings(object);
      // An empty list is left out unless the property is always stored; then it is written as
      // '()'.
      if (lines.empty() && !prop.AlwaysStored) return;
      out_.append(static_cast<std::size_t>(indent), ' ');
      out_ += name + " = (";
      for (const std::string& s : lines) {
        out_ += '\n';
        out_.append(static_cast<std::size_t>(indent + 2), ' ');
        WriteStringValue(s, indent + 2, false);
      }
      out_ += ")\n";
      return;
    }
    case TPropKind::Class:
      // An object has no line of its own. Its properties are written at the same indent under a
      // longer prefix, so one with nothing but defaults leaves no trace.
      if (TPersistent* sub = prop.GetObject(object)) WriteProps(*sub, name + ".", indent, depth + 1);
      return;
    case TPropKind::Collection: {
      auto* collection = dynamic_cast<TCollection*>(prop.GetObject(object));
      if (!collection || (collection->Count() == 0 && !prop.AlwaysStored)) return;
      out_.append(static_cast<std::size_t>(indent), ' ');
      out_ += name + " = <";
      WriteCollection(*collection, indent + 2, depth + 1);
      out_ += ">\n";
      return;
    }
    case TPropKind::Event: {
      const std::string method = prop.GetMethodName(object);
      if (!method.empty()) Line(indent, name + " = " + method);
      return;
    }
    case TPropKind::Component: {
      const std::string reference = ReferenceName(prop.GetComponent(object));
      // A reference that cannot be named is left out without an error, whether it is null, outside
      // this form or to a component without a name.
      if (!reference.empty()) Line(indent, name + " = " + reference);
      return;
    }
    case TPropKind::Binary: {
      const auto data = prop.WriteData(object);
      // Missing data writes nothing, while data that is present but empty is written as '{}'.
      if (!data) return;
      out_.append(static_cast<std::size_t>(indent), ' ');
      out_ += name + " = {";
      WriteBinary(*data, indent + 2);
      out_ += "}\n";
      return;
    }
  }
}

std::string TFormWriter::OrdinalText(const TPropInfo& prop, std::int64_t value) const {
  std::string ident;
  switch (prop.Kind) {
    case TPropKind::Bool: return value ? "True" : "False";
    case TPropKind::Enum:
      if (value < 0 || static_cast<std::uint64_t>(value) >= prop.Names.size())
        throw EInvalidOperation("Value " + std::to_string(value) + " of " + prop.Name + " has no name");
      return prop.Names[static_cast<std::size_t>(value)];
    case TPropKind::Set: {
      std::string text = "[";
      // Looks at all 64 bits, so that a bit without a name raises an error instead of being
      // dropped. For a font's Style a value of 5 has bits 0 and 2 and gives [fsBold, fsUnderline].
      for (std::size_t i = 0; i < 64; ++i) {
        if (!((static_cast<std::uint64_t>(value) >> i) & 1u)) continue;
        if (i >= prop.Names.size())
          throw EInvalidOperation("Member " + std::to_string(i) + " of " + prop.Name + " has no name");
        // A length above 1 means that a member already follows the opening bracket.
        if (text.size() > 1) text += ", ";
        text += prop.Names[i];
      }
      return text + "]";
    }
    case TPropKind::Color:
      if (prop.Idents.ToIdent && prop.Idents.ToIdent(value, ident)) return ident;
      return ColorToString(static_cast<TColor>(value));
    default:
      // A value with a name is written by that name, as 204 is RUSSIAN_CHARSET for a font's
      // Charset; any other is written as a decimal number.
      if (prop.Idents.ToIdent && prop.Idents.ToIdent(value, ident)) return ident;
      return std::to_string(value);
  }
}

// The name the reader finds the component by: the root's or one it owns.
// Anything else is not in this form's text, and "" leaves it out.
std::string TFormWriter::ReferenceName(const TComponent* component) const {
  if (!component || (component != &root_ && component->Owner() != &root_)) return {};
  return component->Name();
}

// Short strings follow the '='; long ones go on lines of their own, joined
// by '+'. `first` says that the text continues a "Name =" line.
void TFormWriter::WriteStringValue(const std::string& value, int indent, bool first) {
  const std::vector<std::string> pieces = forms_text::QuoteString(value);
  if (pieces.size() == 1) {
    out_ += (first ? " " : "") + pieces.front();
    return;
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // A list entry starts where the caller has already indented, so its first piece goes there
    // directly; after 'Name =' even the first piece moves to a new line.
    if (first || i > 0) {
      out_ += '\n';
      out_.append(static_cast<std::size_t>(indent), ' ');
    }
    out_ += pieces[i];
    // The '+' ends the line, and ReadStringExpr joins the next literal on seeing it.
    if (i + 1 < pieces.size()) out_ += " +";
  }
}

void TFormWriter::WriteCollection(TCollection& collection, int indent, int depth) {
  Check(depth);
  for (int i = 0; i < collection.Count(); ++i) {
    // Ends the line that the caller's '<' or the previous item's 'end' left open. The last 'end'
    // stays open as well, so that the caller's '>' gives 'end>'.
    out_ += '\n';
    Line(indent, "item");
    WriteProps(*collection.Items(i), "", indent + 2, depth + 1);
    out_.append(static_cast<std::size_t>(indent), ' ');
    out_ += "end";
  }
}

void TFormWriter::WriteBinary(const std::vector<std::uint8_t>& data, int indent) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  constexpr std::size_t kBytesPerLine = 32;
  for (std::size_t i = 0; i < data.size(); ++i) {
    // Starts a new line before each group of 32 bytes, which makes 64 digits to a line. Empty data
    // starts none.
    if (i % kBytesPerLine == 0) {
      out_ += '\n';
      out_.append(static_cast<std::size_t>(indent), ' ');
    }
    // The high half comes first and both digits are always written, so 7 becomes 07.
    out_ += kHex[data[i] >> 4];
    out_ += kHex[data[i] & 15];
  }
}

}  // namespace

std::string WriteComponentToText(TComponent* Root) {
  if (!Root) throw EInvalidOperation("No component to write");
  return TFormWriter(*Root).Write();
}

}  // namespace orbimeter
