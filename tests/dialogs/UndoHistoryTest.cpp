// Each showing of a dialog is an editing of its own: its fields begin it with nothing to undo,
// the caret where it was left, and Undo goes back within it. A field's history would otherwise
// hold every key of every calculation typed for as long as the program runs.
#include "tests/dialogs/DialogCases.h"
#include "tests/support/ModalDriver.h"

#include <vector>

namespace {

class UndoHistory : public DialogTest {};

} // namespace

TEST_P(UndoHistory, EachShowingStartsItsOwn)
{
    const int fields = GetParam().fields.size();
    std::vector<int> carets; // where the last showing left them; none before the first
    for (int showing = 1; showing <= 3; ++showing) {
        SCOPED_TRACE(showing);
        Show([&] {
            for (int i = 0; i < fields; ++i) {
                SCOPED_TRACE(GetParam().fields[i].toStdString());
                EXPECT_FALSE(Field(i)->isUndoAvailable());
                if (!carets.empty()) {
                    EXPECT_EQ(Field(i)->cursorPosition(), carets[i]);
                }
            }
            EnterAll(SomeValues());
        });
        carets.clear();
        for (int i = 0; i < fields; ++i)
            carets.push_back(Field(i)->cursorPosition());
        if (showing == 1) {
            EXPECT_TRUE(Field(0)->isUndoAvailable()) << "the keys of the first showing, to be let go";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, UndoHistory, testing::ValuesIn(EveryDialog), NameOf);
