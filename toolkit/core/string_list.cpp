// SPDX-License-Identifier: MIT
#include "toolkit/core/string_list.h"

#include <algorithm>

#include "toolkit/core/list_error_p.h"

namespace orbimeter {

// Holds the lines in a vector and passes changes through Changed, which raises OnChange at once
// or, while an update is open, only sets a flag for the last EndUpdate to act on. Add goes through
// Insert, and SetText and Assign through SetLines, so one call reports at most once.
const std::string& TStringList::Strings(int Index) const {
  if (Index < 0 || Index >= Count()) ListIndexError(Index);
  return lines_[static_cast<std::size_t>(Index)];
}

void TStringList::SetStrings(int Index, const std::string& Value) {
  if (Index < 0 || Index >= Count()) ListIndexError(Index);
  auto& line = lines_[static_cast<std::size_t>(Index)];
  if (line == Value) return;
  line = Value;
  Changed();
}

int TStringList::Add(const std::string& S) {
  const int index = Count();
  Insert(index, S);
  return index;
}

void TStringList::Insert(int Index, const std::string& S) {
  if (Index < 0 || Index > Count()) ListIndexError(Index);
  lines_.insert(lines_.begin() + Index, S);
  Changed();
}

void TStringList::Delete(int Index) {
  if (Index < 0 || Index >= Count()) ListIndexError(Index);
  lines_.erase(lines_.begin() + Index);
  Changed();
}

void TStringList::Clear() {
  if (lines_.empty()) return;
  lines_.clear();
  Changed();
}

int TStringList::IndexOf(const std::string& S) const {
  const auto it = std::find(lines_.begin(), lines_.end(), S);
  return it == lines_.end() ? -1 : static_cast<int>(it - lines_.begin());
}

std::string TStringList::Text() const {
  std::string out;
  for (const auto& line : lines_) {
    out += line;
    out += '\n';
  }
  return out;
}

void TStringList::SetText(const std::string& Value) {
  // Built apart from lines_, so that SetLines can compare the two and stay silent when they are
  // equal.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < Value.size()) {
    std::size_t end = Value.find('\n', start);
    if (end == std::string::npos) end = Value.size();
    std::size_t stop = end;
    // "a\r\nb" gives "a" and "b"; "a\n" gives just "a", since start then equals the size and the
    // loop ends.
    if (stop > start && Value[stop - 1] == '\r') --stop;
    lines.push_back(Value.substr(start, stop - start));
    start = end + 1;
  }
  SetLines(lines);
}

void TStringList::SetLines(const std::vector<std::string>& Value) {
  if (Value == lines_) return;
  lines_ = Value;
  Changed();
}

void TStringList::EndUpdate() {
  // An EndUpdate without a BeginUpdate is ignored, so the count cannot go below zero.
  if (updateCount_ == 0) return;
  if (--updateCount_ > 0 || !changedInUpdate_) return;
  // Cleared before the event, so that an update opened by the handler starts with no change
  // pending.
  changedInUpdate_ = false;
  OnChange(this);
}

void TStringList::Assign(TPersistent* Source) {
  if (auto* other = dynamic_cast<TStringList*>(Source)) {
    SetLines(other->lines_);
    return;
  }
  TPersistent::Assign(Source);
}

void TStringList::Changed() {
  if (updateCount_ > 0) {
    changedInUpdate_ = true;
    return;
  }
  OnChange(this);
}

}  // namespace orbimeter
