#ifndef _TornavellGui_UpdateInfo_HeaderFile
#define _TornavellGui_UpdateInfo_HeaderFile

#include <Base_Macro.hxx>

#include <QMetaType>
#include <QString>
#include <QStringList>

class QIODevice;

namespace velto {

//! The release information of the maker's site (version_info.xml): its
//! elements are found by name wherever they stand.
class VELTO_EXPORT TornavellGui_UpdateInfo
{
public:
    //! The most bytes read from a release-information document.
    static const qint64 THE_MAX_SIZE = 1024 * 1024;

    TornavellGui_UpdateInfo();

    //! Clears the fields and reads a document; false when a number did not
    //! convert (the field stays 0), true otherwise.
    bool Read (QIODevice* theDevice);
    //! The same from bytes.
    bool Read (const QByteArray& theBytes);
    void Clear();

    QString     myVersionText;
    qint64      myVersion;
    qint64      myPhase;
    qint64      myBuild;
    QString     myDate;
    QString     myDescription;
    QStringList myWhatIsNew;
    QString     myDownloadPage;
    QString     myUrl;
};

} // namespace velto

Q_DECLARE_METATYPE (velto::TornavellGui_UpdateInfo)

#endif
