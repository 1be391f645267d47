#include <TornavellGui_FileDialog.hxx>

#include <QDir>
#include <QFileInfo>

namespace velto {

TornavellGui_FileDialog::Dialogs TornavellGui_FileDialog::StandardDialogs()
{
    Dialogs aDialogs;
    aDialogs.myOpenFile = [] (const QString& theTitle, const QUrl& theStart, const QString& theFilter, QString* theSelected,
                              QFileDialog::Options theOptions) {
        return QFileDialog::getOpenFileUrl (nullptr, theTitle, theStart, theFilter, theSelected, theOptions);
    };
    aDialogs.myOpenFiles = [] (const QString& theTitle, const QUrl& theStart, const QString& theFilter,
                               QString* theSelected, QFileDialog::Options theOptions) {
        return QFileDialog::getOpenFileUrls (nullptr, theTitle, theStart, theFilter, theSelected, theOptions);
    };
    aDialogs.mySaveFile = [] (const QString& theTitle, const QUrl& theStart, const QString& theFilter, QString* theSelected,
                              QFileDialog::Options theOptions) {
        return QFileDialog::getSaveFileUrl (nullptr, theTitle, theStart, theFilter, theSelected, theOptions);
    };
    aDialogs.myFolder = [] (const QString& theTitle, const QUrl& theStart, QFileDialog::Options theOptions) {
        return QFileDialog::getExistingDirectoryUrl (nullptr, theTitle, theStart, theOptions, QStringList());
    };
    return aDialogs;
}

TornavellGui_FileDialog::Dialogs& TornavellGui_FileDialog::ActiveDialogs()
{
    static Dialogs THE_DIALOGS = StandardDialogs();
    return THE_DIALOGS;
}

TornavellGui_FileDialog::TornavellGui_FileDialog (AcceptMode theMode, QQuickItem* theParent)
    : QQuickItem (theParent),
      myAcceptMode (theMode),
      mySelectedFilterIndex (0),
      mySelectExisting (false),
      mySelectFolder (false),
      mySelectMultiple (false),
      myFixFileName (false)
{}

TornavellGui_FileDialog::~TornavellGui_FileDialog() = default;

void TornavellGui_FileDialog::setFileUrl (const QUrl& theUrl)
{
    if (theUrl != myFileUrl) {
        myFileUrl = theUrl;
        Q_EMIT fileUrlChanged();
    }
}

void TornavellGui_FileDialog::setFileUrls (const QList<QUrl>& theUrls)
{
    if (theUrls != myFileUrls) {
        myFileUrls = theUrls;
        Q_EMIT fileUrlsChanged();
    }
}

void TornavellGui_FileDialog::setFilename (const QString& theName)
{
    if (theName != myFilename) {
        myFilename = theName;
        Q_EMIT filenameChanged();
    }
}

void TornavellGui_FileDialog::setFolder (const QString& theFolder)
{
    if (theFolder != myFolder) {
        myFolder = theFolder;
        Q_EMIT folderChanged();
    }
}

void TornavellGui_FileDialog::setNameFilters (const QStringList& theFilters)
{
    if (theFilters == myNameFilters) {
        return;
    }
    myNameFilters = theFilters;
    if (myNameFilters.isEmpty()) {
        myNameFilters.append (QStringLiteral ("All files (*.*)"));
    }
    Q_EMIT nameFiltersChanged();
    if (mySelectedFilterIndex >= theFilters.size()) {
        setSelectedFilterIndex (0);
    }
}

void TornavellGui_FileDialog::setSelectExisting (bool theValue)
{
    if (theValue != mySelectExisting) {
        mySelectExisting = theValue;
        Q_EMIT selectExistingChanged();
    }
}

void TornavellGui_FileDialog::setSelectFolder (bool theValue)
{
    if (theValue != mySelectFolder) {
        mySelectFolder = theValue;
        Q_EMIT selectFolderChanged();
    }
}

void TornavellGui_FileDialog::setSelectMultiple (bool theValue)
{
    if (theValue != mySelectMultiple) {
        mySelectMultiple = theValue;
        Q_EMIT selectMultipleChanged();
    }
}

void TornavellGui_FileDialog::setTitle (const QString& theTitle)
{
    if (theTitle != myTitle) {
        myTitle = theTitle;
        Q_EMIT titleChanged();
    }
}

void TornavellGui_FileDialog::setFixFileName (bool theValue)
{
    if (theValue != myFixFileName) {
        myFixFileName = theValue;
        Q_EMIT fixFileNameChanged();
    }
}

void TornavellGui_FileDialog::setSelectedFilterIndex (int theIndex)
{
    if (theIndex < 0 || theIndex >= myNameFilters.size() || theIndex == mySelectedFilterIndex) {
        return;
    }
    mySelectedFilterIndex = theIndex;
    Q_EMIT selectedFilterIndexChanged();
}

QStringList TornavellGui_FileDialog::FilterExtensions (const QString& theFilter)
{
    const int anOpen = theFilter.indexOf (QLatin1Char ('('));
    if (anOpen < 0) {
        return QStringList();
    }
    QString aText = theFilter.mid (anOpen + 1, theFilter.size() - anOpen - 2);
    aText.remove (QLatin1Char ('*'));
    return aText.split (QLatin1Char (' '), Qt::KeepEmptyParts);
}

QString TornavellGui_FileDialog::DefaultExtension (const QString& theFilter)
{
    const int anOpen = theFilter.indexOf (QLatin1Char ('('));
    if (anOpen < 0) {
        return QString();
    }
    return theFilter.mid (anOpen + 2, theFilter.size() - anOpen - 3).section (QLatin1Char (' '), 0, 0);
}

void TornavellGui_FileDialog::open()
{
    // Without any filter there is nothing to offer but every file.
    const QStringList aFilters = myNameFilters.isEmpty() ? QStringList (QStringLiteral ("All files (*.*)")) : myNameFilters;
    QString aSelected = aFilters.value (mySelectedFilterIndex, aFilters.first());
    QString aStart    = myFolder + QDir::separator();
    if (!myFilename.isEmpty()) {
        const QString anExtension = DefaultExtension (aSelected);
        aStart += myFilename;
        if (!myFilename.endsWith (anExtension, Qt::CaseInsensitive)) {
            aStart += anExtension;
        }
    }
    const QString        aFilterText = aFilters.join (QStringLiteral (";;"));
    QFileDialog::Options anOptions   = QFileDialog::DontResolveSymlinks | QFileDialog::DontUseCustomDirectoryIcons;
    const QUrl           aStartUrl   = QUrl::fromLocalFile (aStart);
    const Dialogs&       aDialogs    = ActiveDialogs();

    QList<QUrl> aUrls;
    if (myAcceptMode == AcceptOpen) {
        if (mySelectFolder) {
            aUrls.append (aDialogs.myFolder (myTitle, aStartUrl, anOptions | QFileDialog::ShowDirsOnly));
        } else if (mySelectMultiple) {
            aUrls = aDialogs.myOpenFiles (myTitle, aStartUrl, aFilterText, &aSelected, anOptions);
        } else {
            aUrls.append (aDialogs.myOpenFile (myTitle, aStartUrl, aFilterText, &aSelected, anOptions));
        }
    } else {
        aUrls.append (aDialogs.mySaveFile (myTitle, aStartUrl, aFilterText, &aSelected, anOptions));
    }
    if (aUrls.isEmpty() || (aUrls.size() == 1 && !aUrls.first().isValid())) {
        Q_EMIT rejected();
        return;
    }
    const int aFilterIndex = myNameFilters.indexOf (aSelected);
    if (aFilterIndex >= 0) {
        setSelectedFilterIndex (aFilterIndex);
    }
    const QStringList anExtensions = FilterExtensions (aSelected);
    QList<QUrl>       aKept;
    for (const QUrl& anUrl : aUrls) {
        if (!anUrl.isValid() || !anUrl.isLocalFile()) {
            continue;
        }
        const QFileInfo anInfo (anUrl.toLocalFile());
        setFolder (anInfo.absolutePath());
        if (!myFixFileName) {
            aKept.append (anUrl);
            continue;
        }
        QString aPath = anInfo.absoluteFilePath();
        if (anInfo.suffix().isEmpty() || !anExtensions.contains (QLatin1Char ('.') + anInfo.suffix())) {
            aPath += anExtensions.value (0);
        }
        aKept.append (QUrl::fromLocalFile (aPath));
    }
    setFileUrl (aKept.size() == 1 ? aKept.first() : QUrl());
    setFileUrls (aKept);
    Q_EMIT accepted();
}

} // namespace velto
