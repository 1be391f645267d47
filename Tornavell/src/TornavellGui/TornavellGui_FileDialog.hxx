#ifndef _TornavellGui_FileDialog_HeaderFile
#define _TornavellGui_FileDialog_HeaderFile

#include <Base_Macro.hxx>

#include <QFileDialog>
#include <QList>
#include <QQuickItem>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace velto {

//! A QML item without content that shows the platform's modal file dialog
//! (the widgets toolkit's static dialogs) and reports the chosen files.
//! open() returns after the dialog closed, having emitted accepted() or
//! rejected(); the item keeps its properties between calls.
class VELTO_EXPORT TornavellGui_FileDialog : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY (QUrl fileUrl READ fileUrl WRITE setFileUrl NOTIFY fileUrlChanged)
    Q_PROPERTY (QList<QUrl> fileUrls READ fileUrls WRITE setFileUrls NOTIFY fileUrlsChanged)
    Q_PROPERTY (QString filename READ filename WRITE setFilename NOTIFY filenameChanged)
    Q_PROPERTY (QString folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY (QStringList nameFilters READ nameFilters WRITE setNameFilters NOTIFY nameFiltersChanged)
    Q_PROPERTY (bool selectExisting READ selectExisting WRITE setSelectExisting NOTIFY selectExistingChanged)
    Q_PROPERTY (bool selectFolder READ selectFolder WRITE setSelectFolder NOTIFY selectFolderChanged)
    Q_PROPERTY (bool selectMultiple READ selectMultiple WRITE setSelectMultiple NOTIFY selectMultipleChanged)
    Q_PROPERTY (QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY (bool fixFileName READ fixFileName WRITE setFixFileName NOTIFY fixFileNameChanged)
    Q_PROPERTY (int selectedFilterIndex READ selectedFilterIndex WRITE setSelectedFilterIndex NOTIFY selectedFilterIndexChanged)

public:
    enum AcceptMode
    {
        AcceptOpen = 0,
        AcceptSave = 1
    };
    Q_ENUM (AcceptMode)

    //! The dialogs open() calls: the toolkit's static functions unless a
    //! test replaces them. The filter text and the selected filter go in and
    //! the selected filter comes back as the dialog left it.
    struct Dialogs
    {
        std::function<QUrl (const QString&, const QUrl&, const QString&, QString*, QFileDialog::Options)> myOpenFile;
        std::function<QList<QUrl> (const QString&, const QUrl&, const QString&, QString*, QFileDialog::Options)> myOpenFiles;
        std::function<QUrl (const QString&, const QUrl&, const QString&, QString*, QFileDialog::Options)> mySaveFile;
        std::function<QUrl (const QString&, const QUrl&, QFileDialog::Options)>                          myFolder;
    };
    static Dialogs& ActiveDialogs();
    //! The toolkit's dialogs.
    static Dialogs StandardDialogs();

    TornavellGui_FileDialog (AcceptMode theMode, QQuickItem* theParent = nullptr);
    ~TornavellGui_FileDialog() override;

    AcceptMode  acceptMode() const { return myAcceptMode; }
    QUrl        fileUrl() const { return myFileUrl; }
    QList<QUrl> fileUrls() const { return myFileUrls; }
    QString     filename() const { return myFilename; }
    QString     folder() const { return myFolder; }
    QStringList nameFilters() const { return myNameFilters; }
    bool        selectExisting() const { return mySelectExisting; }
    bool        selectFolder() const { return mySelectFolder; }
    bool        selectMultiple() const { return mySelectMultiple; }
    QString     title() const { return myTitle; }
    bool        fixFileName() const { return myFixFileName; }
    int         selectedFilterIndex() const { return mySelectedFilterIndex; }

    void setFileUrl (const QUrl& theUrl);
    void setFileUrls (const QList<QUrl>& theUrls);
    void setFilename (const QString& theName);
    void setFolder (const QString& theFolder);
    void setNameFilters (const QStringList& theFilters);
    void setSelectExisting (bool theValue);
    void setSelectFolder (bool theValue);
    void setSelectMultiple (bool theValue);
    void setTitle (const QString& theTitle);
    void setFixFileName (bool theValue);
    void setSelectedFilterIndex (int theIndex);

    //! The extensions of a filter: ".stp" and ".step" of "STEP files (*.stp *.step)".
    static QStringList FilterExtensions (const QString& theFilter);
    //! The first extension of a filter, its default.
    static QString DefaultExtension (const QString& theFilter);

    Q_INVOKABLE void open();
    Q_INVOKABLE void close() {}

Q_SIGNALS:
    void fileUrlChanged();
    void fileUrlsChanged();
    void filenameChanged();
    void folderChanged();
    void nameFiltersChanged();
    void selectExistingChanged();
    void selectFolderChanged();
    void selectMultipleChanged();
    void titleChanged();
    void fixFileNameChanged();
    void selectedFilterIndexChanged();
    void accepted();
    void rejected();
    void validChanged();

protected Q_SLOTS:
    virtual void accept() {}
    virtual void reject() {}

private:
    AcceptMode  myAcceptMode;
    QUrl        myFileUrl;
    QList<QUrl> myFileUrls;
    QString     myFolder;
    QString     myFilename;
    QStringList myNameFilters;
    int         mySelectedFilterIndex;
    bool        mySelectExisting;
    bool        mySelectFolder;
    bool        mySelectMultiple;
    QString     myTitle;
    bool        myFixFileName;
};

} // namespace velto

#endif
