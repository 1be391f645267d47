// The file dialogs, with the toolkit's static dialogs replaced by scripted
// answers: what the dialog is asked, and what the item reports back.

#include <TornavellGuiTest.hxx>

#include <TornavellGui_FileDialog.hxx>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

//! Replaces the dialogs for the life of the scope.
class TornavellGuiFileDialog_Script
{
public:
    // Copies the current dialogs into mySaved before any is overwritten. The replacements keep a
    // pointer to this object, so a script has to outlive every dialog opened under it.
    TornavellGuiFileDialog_Script()
        : mySaved (velto::TornavellGui_FileDialog::ActiveDialogs())
    {
        // A reference to the shared set, so assigning to its members changes what each dialog
        // object calls from now on.
        velto::TornavellGui_FileDialog::Dialogs& aDialogs = velto::TornavellGui_FileDialog::ActiveDialogs();
        auto aRecord = [this] (const QUrl& theStart, const QString& theFilter, QString* theSelected) {
            myStart    = theStart;
            myFilter   = theFilter;
            // Keeps the filter that was preselected on entry, before the script may put its own
            // choice in its place.
            mySelected = theSelected ? *theSelected : QString();
            // With no chosen filter set, the preselected one stays, as when a user leaves the
            // filter alone.
            if (theSelected && !myChosenFilter.isEmpty()) {
                *theSelected = myChosenFilter;
            }
        };
        // The recorder is captured by copy because it is a local of the constructor and would be
        // gone when a dialog opens.
        aDialogs.myOpenFile = [this, aRecord] (const QString&, const QUrl& theStart, const QString& theFilter, QString* theSelected,
                                               QFileDialog::Options) {
            aRecord (theStart, theFilter, theSelected);
            // For an empty list value (0) gives an empty QUrl rather than failing, and that stands
            // for a cancelled dialog.
            return myAnswer.value (0);
        };
        aDialogs.myOpenFiles = [this, aRecord] (const QString&, const QUrl& theStart, const QString& theFilter, QString* theSelected,
                                                QFileDialog::Options) {
            aRecord (theStart, theFilter, theSelected);
            return myAnswer;
        };
        // This copies the function just assigned, so it has to come after the assignment to
        // myOpenFile.
        aDialogs.mySaveFile = aDialogs.myOpenFile;
        // A folder dialog has no filter, so myFilter and mySelected keep what an earlier file
        // dialog recorded.
        aDialogs.myFolder   = [this] (const QString&, const QUrl& theStart, QFileDialog::Options) {
            myStart = theStart;
            return myAnswer.value (0);
        };
    }
    // Puts the saved set back; otherwise the shared functions would go on pointing to a destroyed
    // script.
    ~TornavellGuiFileDialog_Script() { velto::TornavellGui_FileDialog::ActiveDialogs() = mySaved; }

    QList<QUrl> myAnswer;       //!< what the user chooses; empty: cancel
    QString     myChosenFilter; //!< the filter the user leaves selected
    QUrl        myStart;
    QString     myFilter;
    QString     mySelected;

private:
    velto::TornavellGui_FileDialog::Dialogs mySaved;
};

// The order of the patterns matters: the first one gives the default extension, here .stp.
const QString THE_STEP = QStringLiteral ("STEP files (*.stp *.step)");
const QString THE_IGES = QStringLiteral ("IGES files (*.igs *.iges)");

} // namespace

TEST (TornavellGui_FileDialogTest, FiltersAndTheirIndex)
{
    TornavellGuiFileDialog_Script   aScript;
    velto::TornavellGui_FileDialog aDialog (velto::TornavellGui_FileDialog::AcceptOpen);
    aDialog.setNameFilters ({ THE_STEP, THE_IGES });
    aDialog.setSelectedFilterIndex (1);
    // Index 1 no longer exists in the shorter list, so the selection has to fall back to 0.
    aDialog.setNameFilters ({ THE_STEP });
    EXPECT_EQ (aDialog.selectedFilterIndex(), 0);
    // An index past the end does not stick; with one filter the selection stays at 0.
    aDialog.setSelectedFilterIndex (3);
    EXPECT_EQ (aDialog.selectedFilterIndex(), 0);
    aDialog.setNameFilters ({});
    // The script has no answer, so this open counts as cancelled, yet the filter text passed in is
    // still recorded.
    aDialog.open();
    EXPECT_EQ (aScript.myFilter, QStringLiteral ("All files (*.*)"));
    EXPECT_EQ (aDialog.selectedFilterIndex(), 0);
    EXPECT_EQ (velto::TornavellGui_FileDialog::FilterExtensions (THE_STEP), QStringList ({ ".stp", ".step" }));
    EXPECT_EQ (velto::TornavellGui_FileDialog::DefaultExtension (THE_IGES), QStringLiteral (".igs"));
}

TEST (TornavellGui_FileDialogTest, StartPlaceAndChosenFiles)
{
    TornavellGuiFileDialog_Script   aScript;
    velto::TornavellGui_FileDialog aDialog (velto::TornavellGui_FileDialog::AcceptOpen);
    aDialog.setNameFilters ({ THE_STEP, THE_IGES });
    aDialog.setFolder (QStringLiteral ("/data"));
    // The start place joins the folder, the name and the first filter's extension: part becomes
    // /data/part.stp. part.STP already fits in another case and gets nothing added.
    for (const auto& aCase : { std::make_pair ("part", "/data/part.stp"), std::make_pair ("part.STP", "/data/part.STP") }) {
        aDialog.setFilename (QString::fromLatin1 (aCase.first));
        aDialog.open();
        EXPECT_EQ (aScript.myStart.toLocalFile(), QString::fromLatin1 (aCase.second)) << aCase.first;
    }

    // Several files chosen, the filter changed on the way.
    aDialog.setSelectMultiple (true);
    aScript.myAnswer       = { QUrl::fromLocalFile (QStringLiteral ("/data/a.igs")), QUrl::fromLocalFile (QStringLiteral ("/data/b.igs")) };
    aScript.myChosenFilter = THE_IGES;
    // The spies are created after the two cancelled opens above, so their counts start at zero.
    QSignalSpy anAccepted (&aDialog, &velto::TornavellGui_FileDialog::accepted);
    QSignalSpy aRejected (&aDialog, &velto::TornavellGui_FileDialog::rejected);
    aDialog.open();
    EXPECT_EQ (anAccepted.size(), 1);
    EXPECT_EQ (aDialog.fileUrls(), aScript.myAnswer);
    // The dialog opened with index 0; the script answered with the IGES filter, the second in the
    // list, so the index follows to 1.
    EXPECT_EQ (aDialog.selectedFilterIndex(), 1);
    // Cancelled: rejected, and the files stay as they were.
    const QList<QUrl> aBefore = aDialog.fileUrls();
    aScript.myAnswer.clear();
    aDialog.open();
    EXPECT_EQ (aRejected.size(), 1);
    EXPECT_EQ (aDialog.fileUrls(), aBefore);

    // A folder: the folder is the parent, the file the folder chosen.
    velto::TornavellGui_FileDialog aFolders (velto::TornavellGui_FileDialog::AcceptOpen);
    // This sends open() to the folder function of the script instead of the file ones.
    aFolders.setSelectFolder (true);
    aScript.myAnswer = { QUrl::fromLocalFile (QStringLiteral ("/data/models")) };
    aFolders.open();
    EXPECT_EQ (aFolders.fileUrl(), QUrl::fromLocalFile (QStringLiteral ("/data/models")));
    // cleanPath drops a trailing slash, so the check does not depend on whether folder() reports
    // one.
    EXPECT_EQ (QDir::cleanPath (aFolders.folder()), QStringLiteral ("/data"));
}

TEST (TornavellGui_FileDialogTest, SavedNamesGetTheFilterExtension)
{
    TornavellGuiFileDialog_Script   aScript;
    velto::TornavellGui_FileDialog aDialog (velto::TornavellGui_FileDialog::AcceptSave);
    aDialog.setNameFilters ({ THE_IGES });
    aDialog.setFixFileName (true);
    // An ending listed in the filter is kept, so a.iges stays although .igs is the default, and a
    // bare name gets .igs. The comparison minds the case here, unlike the start name in the test
    // above: a.IGS is not taken as .igs and becomes a.IGS.igs.
    const struct
    {
        const char* myTyped;
        const char* mySaved;
    } THE_CASES[] = { { "/out/a.iges", "/out/a.iges" }, { "/out/a", "/out/a.igs" }, { "/out/a.IGS", "/out/a.IGS.igs" } };
    for (const auto& aCase : THE_CASES) {
        // The save function is a copy of the single-file one, so only the first URL of the answer
        // counts.
        aScript.myAnswer = { QUrl::fromLocalFile (QString::fromLatin1 (aCase.myTyped)) };
        aDialog.open();
        EXPECT_EQ (aDialog.fileUrl().toLocalFile(), QString::fromLatin1 (aCase.mySaved)) << aCase.myTyped;
    }
}
