// SPDX-License-Identifier: MIT
#pragma once
// A list of strings: a memo's lines, the items of a radio group or combo
// box, a list item's sub-items. Controls watch OnChange to follow it.
#include <string>
#include <vector>

#include "toolkit/core/events.h"
#include "toolkit/core/persistent.h"

namespace orbimeter {

class TStringList : public TPersistent {
 public:
  TStringList() = default;
  explicit TStringList(std::vector<std::string> Lines) : lines_(std::move(Lines)) {}

  int Count() const { return static_cast<int>(lines_.size()); }
  // Raises EListError for an index outside 0..Count-1.
  const std::string& Strings(int Index) const;
  void SetStrings(int Index, const std::string& Value);
  // Appends and returns the new line's index.
  int Add(const std::string& S);
  // Index may be Count (append); otherwise EListError outside 0..Count-1.
  void Insert(int Index, const std::string& S);
  void Delete(int Index);
  void Clear();
  // The first line equal to S, -1 when there is none.
  int IndexOf(const std::string& S) const;

  // The lines joined, each followed by a line feed; setting it splits at
  // line feeds (a carriage return before one is dropped), and a last line
  // without a line feed still counts.
  std::string Text() const;
  void SetText(const std::string& Value);

  const std::vector<std::string>& Lines() const { return lines_; }
  // Replaces every line at once: one change, none when nothing differs.
  void SetLines(const std::vector<std::string>& Value);

  // Changes between BeginUpdate and the last EndUpdate report once at its end.
  void BeginUpdate() { ++updateCount_; }
  void EndUpdate();

  void Assign(TPersistent* Source) override;

  // After every change of the lines (outside an update).
  TNotifyEvent OnChange;

 private:
  void Changed();

  std::vector<std::string> lines_;
  int updateCount_ = 0;
  bool changedInUpdate_ = false;
};

}  // namespace orbimeter
