// SPDX-License-Identifier: MIT
#include "toolkit/forms/binary_data_p.h"

#include <gtest/gtest.h>

#include "toolkit/core/exceptions.h"

namespace orbimeter {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Packs binary data behind a length byte and its class name, and splits it again. Empty data is
// valid and comes back empty.
TEST(BinaryData, NamesItsClassFirstAndSplitsAgain) {
  const Bytes data{0x42, 0x4D, 0x00};
  const Bytes packed = PackClassData("TBitmap", data);
  EXPECT_EQ(packed, (Bytes{7, 'T', 'B', 'i', 't', 'm', 'a', 'p', 0x42, 0x4D, 0x00}));
  std::string name;
  const auto rest = UnpackClassData(packed, name);
  EXPECT_EQ(name, "TBitmap");
  EXPECT_EQ(Bytes(rest.begin(), rest.end()), data);
  EXPECT_TRUE(UnpackClassData(PackClassData("T", {}), name).empty());
}

TEST(BinaryData, RefusesDataWithoutAUsableName) {
  std::string name = "kept";
  // In turn: no length byte, a zero length, a length beyond the data, a name starting with a
  // digit, and a name containing a zero byte.
  for (const Bytes& bad : {Bytes{}, Bytes{0}, Bytes{5, 'T', 'B'}, Bytes{2, '1', 'x'}, Bytes{2, 'T', 0}})
    EXPECT_THROW(UnpackClassData(bad, name), EReadError);
  // The output name is left untouched when unpacking fails.
  EXPECT_EQ(name, "kept");
  EXPECT_THROW(PackClassData("", {}), EInvalidOperation);
  // A single length byte reaches 255, so 256 characters do not fit.
  EXPECT_THROW(PackClassData(std::string(256, 'T'), {}), EInvalidOperation);
}

}  // namespace

}  // namespace orbimeter
