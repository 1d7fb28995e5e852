#include "generation/DialogLines.h"

#include <gtest/gtest.h>

// The main dialog declares its node operations under the same names.
TEST(DialogLines, NodeOperationNames)
{
    EXPECT_EQ(MakeInsertItemOperationName(L"_Root", L"Server", L"Array").str(), L"InsertArrayItem_Root_ServerArray");
    EXPECT_EQ(MakeInsertItemOperationName(L"_Root_GroupArray_Group", L"User", L"Map").str(),
              L"InsertMapItem_Root_GroupArray_Group_UserMap");
    EXPECT_EQ(MakeReplaceMapKeyOperationName(L"_Root", L"User").str(), L"ReplaceMapKey_Root_UserMap_User");
}
