#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>

#include <memory>

// A dialog's controls are made from its design when they are first needed, on the first
// showing, rather than at start-up, where nobody sees them and the main window would paint
// later for them.
//
// The form's class is known only in the dialog's own file, so what needs it whole (making and
// deleting the form) is bound there, by the constructor, rather than in every file that
// includes the dialog's header.
template <class Form>
class BuiltOnFirstShowing : public QDialog {
public:
    void setVisible(bool visible) override
    {
        if (visible)
            build(*this);
        QDialog::setVisible(visible);
    }

protected:
    // Qt asks the style to polish every new window at once; a dialog is polished when it shows.
    BuiltOnFirstShowing(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags), build(&BuildOnce)
    {
        QCoreApplication::removePostedEvents(this, QEvent::PolishRequest);
    }

    // Makes them and runs the dialog's set-up the first time; returns them.
    Form &Controls()
    {
        build(*this);
        return *ui;
    }
    virtual void SetUp() = 0;

    std::unique_ptr<Form, void (*)(Form *)> ui{nullptr, [](Form *form) { delete form; }};

private:
    static void BuildOnce(BuiltOnFirstShowing &dialog)
    {
        if (dialog.ui)
            return;
        dialog.ui.reset(new Form);
        dialog.ui->setupUi(&dialog);
        dialog.SetUp();
    }

    void (*build)(BuiltOnFirstShowing &);
};
