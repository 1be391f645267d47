/*
 * Keeps a list of news items merged from several feeds, first from copies on disk and then from
 * the site. Each request goes out through one network manager, and its answer returns to a single
 * slot, which sorts it by the properties put on the reply: a feed is cached and parsed, a picture
 * is decoded and saved. Parsing appends unknown items, asks for their pictures and ends in a sort
 * that resets the model. The view sees only the first numberOfLatestNews items; this limit and the
 * count at the last sort are static, so they belong to the class and not to one model.
 */
#include <TornavellGui_LatestNewsModel.hxx>

#include <TornavellGui_Helper.hxx>
#include <TornavellLib_OwnFile.hxx>
#include <TornavellGui_SiteSettings.hxx>

#include <Base_Logger.hxx>

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace velto {

// The number of rows shown, not held: rowCount() cuts the list to it and loadMoreNews() raises it.
int TornavellGui_LatestNewsModel::numberOfLatestNews = 10;
// The size of myItems at the last sort, by which SortAndUpdate() tells whether anything was added.
int TornavellGui_LatestNewsModel::theLastSortCount   = 0;

namespace {

//! Pictures larger than this many pixels are not decoded.
const qint64 THE_TornavellGui_LatestNewsModel_MaxPixels = 16 * 1024 * 1024;
//! Descriptions are cut to this length before they are cleaned: the list
//! shows two lines, and the cleaning must stay linear in practice.
const int THE_TornavellGui_LatestNewsModel_MaxDescription = 16384;
//! Expansions of entities defined in a feed's DTD, characters.
const int THE_TornavellGui_LatestNewsModel_EntityLimit = 4096;

bool TornavellGui_LatestNewsModel_IsWebUrl (const QString& theText)
{
    // StrictMode makes malformed text an invalid URL instead of mending it into some other
    // address.
    const QUrl anUrl (theText, QUrl::StrictMode);
    return TornavellGui_SiteSettings::IsWebUrl (anUrl);
}

} // namespace

// "Greater" means nearer the top: pinned items first, then the newer date.
bool TornavellGui_LatestNewsModel::NewsItem::operator> (const NewsItem& theOther) const
{
    if (myPinned != theOther.myPinned) {
        return myPinned;
    }
    // An unknown date is older than every known one.
    if (!myDate.isValid() || !theOther.myDate.isValid()) {
        // Two unknown dates give false both ways and so count as equal, as the strict ordering of
        // std::sort requires.
        return myDate.isValid() && !theOther.myDate.isValid();
    }
    return myDate > theOther.myDate;
}

// Nothing is loaded here; the list stays empty until an update is asked for. Remote news counts as
// available until a feed request fails. Each category id stands for one feed and one cache file.
TornavellGui_LatestNewsModel::TornavellGui_LatestNewsModel (QObject* theParent)
    : QAbstractListModel (theParent),
      myRemoteNewsAvailable (true),
      myNewsEnabled (false),
      myNetworkManager (new QNetworkAccessManager (this)),
      myCacheNamePattern (QStringLiteral ("news%1.xml")),
      myCategoryIds ({ 8, 27 })
{}

TornavellGui_LatestNewsModel::~TornavellGui_LatestNewsModel() = default;

void TornavellGui_LatestNewsModel::SetNewsEnabled (bool theIsEnabled)
{
    // The signal is sent on a real change only, so a binding that writes the value back does not
    // loop.
    if (myNewsEnabled == theIsEnabled) {
        return;
    }
    myNewsEnabled = theIsEnabled;
    Q_EMIT newsEnabledChanged();
}

int TornavellGui_LatestNewsModel::rowCount (const QModelIndex& theParent) const
{
    if (theParent.isValid()) {
        return 0; // a flat list: rows have no children
    }
    // With 25 items held and a limit of 10 the view gets 10 rows; the others wait in myItems.
    return qMin (myItems.size(), numberOfLatestNews);
}

QVariant TornavellGui_LatestNewsModel::data (const QModelIndex& theIndex, int theRole) const
{
    // The bound is the number of items held, not of rows shown. An invalid index has row -1 and
    // gives an empty value.
    if (theIndex.row() < 0 || theIndex.row() >= myItems.size()) {
        return QVariant();
    }
    const NewsItem& anItem = myItems.at (theIndex.row());
    switch (theRole) {
        case TitleRole: return anItem.myTitle;
        case LinkRole: return anItem.myLink;
        case DescriptionRole: return anItem.myDescription;
        case LinkAnchorRole: return anItem.myLinkAnchor;
        case DateRole:
            return anItem.myDate.isValid() ? anItem.myDate.toString (QStringLiteral ("dd.MM.yyyy")) : QString();
        case PinnedRole: return anItem.myPinned;
        // The picture is offered only once its file is on disk; until then the URL is empty.
        // UpdateModelUsingGraphicData() announces the change when the file has been saved, and the
        // view then asks again.
        case ImageRole: {
            if (anItem.myImage.isEmpty()) {
                return QUrl();
            }
            const QString aFolder = TornavellGui_Helper::GetPathToWritableFolder();
            const QString aPath   = aFolder + QLatin1Char ('/') + ImageFileName (anItem.myImage);
            return !aFolder.isEmpty() && QFileInfo::exists (aPath) ? QUrl::fromLocalFile (aPath) : QUrl();
        }
        default: return QVariant();
    }
}

// A QML delegate reads the roles by these names, so a role handled in data() but missing here
// cannot be reached from it.
QHash<int, QByteArray> TornavellGui_LatestNewsModel::roleNames() const
{
    return { { TitleRole, "title" },           { DateRole, "date" },   { DescriptionRole, "description" },
             { LinkRole, "link" },             { LinkAnchorRole, "linkAnchor" },
             { ImageRole, "image" },           { PinnedRole, "pinned" } };
}

// Gives the name under which a picture is stored, the same for the same reference, so that saving,
// showing and the check before a download meet at one file. "images/Part-1.PNG?x=1" gives
// "Part-1.PNG", as path() drops the query. A name with a space, another suffix or a leading dot is
// replaced by the hash of the whole reference plus ".png". The result holds no slash, so it stays
// inside the data folder, and its suffix later selects the format for saving.
QString TornavellGui_LatestNewsModel::ImageFileName (const QString& theImageReference)
{
    static const QRegularExpression THE_PLAIN (
        QStringLiteral ("^[A-Za-z0-9._-]+\\.(png|jpg|jpeg|bmp)$"), QRegularExpression::CaseInsensitiveOption);
    const QString aPath = QUrl (theImageReference).path();
    const QString aName = aPath.section (QLatin1Char ('/'), -1);
    if (THE_PLAIN.match (aName).hasMatch() && !aName.startsWith (QLatin1Char ('.'))) {
        return aName;
    }
    return QString::fromLatin1 (
               QCryptographicHash::hash (theImageReference.toUtf8(), QCryptographicHash::Sha1).toHex())
         + QStringLiteral (".png");
}

// Makes a full address from a reference in a feed. A reference without a scheme, such as
// "images/a.png", is taken as relative to the site's root.
QUrl TornavellGui_LatestNewsModel::ImageUrl (const QString& theImageReference)
{
    static const QRegularExpression THE_ABSOLUTE (QStringLiteral ("https?://.*"));
    QUrl anUrl;
    const QString aScheme = QUrl (theImageReference).scheme();
    if (!aScheme.isEmpty() && aScheme.compare (QLatin1String ("http"), Qt::CaseInsensitive) != 0
        && aScheme.compare (QLatin1String ("https"), Qt::CaseInsensitive) != 0) {
        // "javascript:", "file:" and the like: not a picture of the site.
        return QUrl();
    }
    if (THE_ABSOLUTE.match (theImageReference).hasMatch()) {
        anUrl = QUrl (theImageReference, QUrl::StrictMode);
    } else {
        anUrl = QUrl (TornavellGui_SiteSettings::SiteUrl() + QLatin1Char ('/') + theImageReference, QUrl::StrictMode);
    }
    // Both branches pass through this check; an empty URL tells RequestForImage() to ask for
    // nothing.
    return TornavellGui_SiteSettings::IsWebUrl (anUrl) ? anUrl : QUrl();
}

// Reads a feed's date and returns the moment in UTC, while theLocal receives the clock time as
// written. "01:30:00 +0300" on the 5th returns 22:30 on the 4th and leaves 01:30 on the 5th in
// theLocal. Text that does not match gives an invalid result and leaves theLocal untouched.
QDateTime TornavellGui_LatestNewsModel::ParseDate (const QString& theText, QDateTime* theLocal)
{
    static const QRegularExpression THE_DATE (
        QStringLiteral ("^\\s*(?:[A-Za-z]{3},\\s*)?(\\d{1,2}\\s+[A-Za-z]{3}\\s+\\d{4}\\s+\\d{2}:\\d{2}(?::\\d{2})?)\\s+"
                        "([+-]\\d{4}|GMT|UT|UTC|Z)\\s*$"));
    const QRegularExpressionMatch aMatch = THE_DATE.match (theText);
    if (!aMatch.hasMatch()) {
        return QDateTime();
    }
    // Feeds write month names in English, so the user's locale must not be used to read them.
    const QLocale anEnglish (QLocale::English, QLocale::UnitedStates);
    const QString aWhen = aMatch.captured (1).simplified();
    QDateTime     aTime = anEnglish.toDateTime (aWhen, QStringLiteral ("d MMM yyyy hh:mm:ss"));
    // Seconds are optional in the pattern, hence the second try without them.
    if (!aTime.isValid()) {
        aTime = anEnglish.toDateTime (aWhen, QStringLiteral ("d MMM yyyy hh:mm"));
    }
    if (!aTime.isValid()) {
        return QDateTime();
    }
    // This relabels the clock time as UTC without shifting it, so the machine's own zone and
    // daylight saving play no part in the sum below.
    aTime.setTimeSpec (Qt::UTC);
    // Stored before the zone is checked: an offset such as "+9900" makes the result invalid, yet
    // theLocal is already filled.
    if (theLocal) {
        *theLocal = aTime;
    }
    const QString aZone = aMatch.captured (2);
    int           anOffset = 0;
    if (aZone.startsWith (QLatin1Char ('+')) || aZone.startsWith (QLatin1Char ('-'))) {
        const int aHours   = aZone.midRef (1, 2).toInt();
        const int aMinutes = aZone.midRef (3, 2).toInt();
        if (aHours > 23 || aMinutes > 59) {
            return QDateTime();
        }
        // "+0330" gives 3 * 3600 + 30 * 60 = 12600 seconds. It is subtracted below, because a zone
        // ahead of UTC reaches the same clock time earlier. The named zones all leave the offset
        // at 0.
        anOffset = (aHours * 3600 + aMinutes * 60) * (aZone.startsWith (QLatin1Char ('-')) ? -1 : 1);
    }
    return aTime.addSecs (-anOffset);
}

QString TornavellGui_LatestNewsModel::CleanDescription (const QString& theText)
{
    static const QRegularExpression THE_H5 (QStringLiteral ("<h5>.*</h5>"));
    static const QRegularExpression THE_DATE_PARAGRAPH (QStringLiteral ("<p>\\d*\\s?\\D+\\s?\\d*,\\s{1}\\d{4}</p>"));
    static const QRegularExpression THE_H2 (QStringLiteral ("<h2>.*</h2>"));
    static const QRegularExpression THE_TAG (QStringLiteral ("<[^>]*>"));
    QString aText = theText.left (THE_TornavellGui_LatestNewsModel_MaxDescription);
    // The order matters. Headings and date paragraphs are recognized by their tags and go with
    // their text, so they must be removed before THE_TAG strips the tags alone. Line breaks go
    // last: the dot in the heading patterns does not cross them, so until then a match stays
    // within one line.
    aText.remove (THE_H5);
    aText.remove (THE_DATE_PARAGRAPH);
    aText.remove (THE_H2);
    aText.remove (THE_TAG);
    aText.remove (QStringLiteral ("Read more"));
    aText.remove (QLatin1Char ('\n'));
    return aText;
}

// No folder, no file and an empty file all give an empty array, which callers take as "nothing
// cached". At most THE_MAX_FEED_SIZE bytes are read, the same limit as for a download.
QByteArray TornavellGui_LatestNewsModel::ReadCache (const QString& theName)
{
    const QString aFolder = TornavellGui_Helper::GetPathToWritableFolder();
    if (aFolder.isEmpty()) {
        return QByteArray();
    }
    QFile aFile (aFolder + QLatin1Char ('/') + theName);
    if (!aFile.open (QIODevice::ReadOnly)) {
        return QByteArray();
    }
    return aFile.read (THE_MAX_FEED_SIZE);
}

void TornavellGui_LatestNewsModel::Update()
{
    // The cached feeds fill the list at once, even without a network. Remote answers arrive later
    // through the event loop and add only what the cache did not have.
    UpdateByLocalNews();
    UpdateByRemoteNews();
}

void TornavellGui_LatestNewsModel::UpdateByLocalNews()
{
    for (int anId : myCategoryIds) {
        const QByteArray aBytes = ReadCache (CacheName (anId));
        if (!aBytes.isEmpty()) {
            UpdateModelUsingXmlData (aBytes);
        }
    }
}

void TornavellGui_LatestNewsModel::UpdateByRemoteNews()
{
    for (int anId : myCategoryIds) {
        RequestForNews (QUrl (TornavellGui_SiteSettings::SiteUrl()
                              + QStringLiteral ("/index.php?option=com_content&view=category&id=%1&format=feed&type=rss")
                                    .arg (anId)),
                        anId);
    }
}

// Sends a request and marks the reply with what onDataRecieved() needs to handle it. For a feed
// theFileName is the cache file's name; for a picture it is the reference from the feed, not a
// file name.
QNetworkReply* TornavellGui_LatestNewsModel::Get (QNetworkRequest& theRequest, const QString& theFileName,
                                                  const QString& theFormat, qint64 theMaxSize)
{
    theRequest.setHeader (QNetworkRequest::ContentTypeHeader, QStringLiteral ("application/x-www-form-urlencoded"));
    // Redirects are not followed: an answer is taken from the asked host only.
    theRequest.setAttribute (QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // A transfer that stalls this long is aborted and ends in the slot as an error.
    theRequest.setTransferTimeout (THE_TRANSFER_TIMEOUT_MS);
    QNetworkReply* aReply = myNetworkManager->get (theRequest);
    aReply->setProperty ("filename", theFileName);
    aReply->setProperty ("format", theFormat);
    connect (aReply, &QNetworkReply::downloadProgress, aReply, [aReply, theMaxSize] (qint64 theReceived, qint64 theTotal) {
        // The total is -1 while the server has not told the size, so the bytes received are
        // checked as well. A size told in advance stops the transfer early.
        if (theReceived > theMaxSize || theTotal > theMaxSize) {
            // The mark must be set before abort(), which ends the reply and leads to the slot that
            // reads it.
            aReply->setProperty ("tooLarge", true);
            aReply->abort();
        }
    });
    // The connection is queued because abort() can emit finished() from inside the lambda above;
    // the slot then runs only after that call has returned.
    connect (aReply, &QNetworkReply::finished, this, &TornavellGui_LatestNewsModel::onDataRecieved, Qt::QueuedConnection);
    return aReply;
}

void TornavellGui_LatestNewsModel::RequestForNews (const QUrl& theUrl, int theCategoryId)
{
    if (!TornavellGui_SiteSettings::IsWebUrl (theUrl)) {
        return;
    }
    QNetworkRequest aRequest (theUrl);
    // The build date of the cached copy makes the request conditional, so an unchanged feed can be
    // answered with 304 and no body. Without a cache or a readable date the whole feed is asked
    // for.
    QXmlStreamReader aReader (ReadCache (CacheName (theCategoryId)));
    aReader.setEntityExpansionLimit (THE_TornavellGui_LatestNewsModel_EntityLimit);
    while (!aReader.atEnd() && !aReader.hasError()) {
        if (aReader.readNext() != QXmlStreamReader::StartElement || aReader.name() != QLatin1String ("lastBuildDate")) {
            continue;
        }
        if (aReader.readNext() == QXmlStreamReader::Characters) {
            // The returned UTC moment is used here, not the clock time as written, since the
            // header names a point in time.
            const QDateTime aDate = ParseDate (aReader.text().toString());
            if (aDate.isValid()) {
                aRequest.setHeader (QNetworkRequest::IfModifiedSinceHeader, aDate);
            }
            break;
        }
    }
    Get (aRequest, CacheName (theCategoryId), QStringLiteral ("xml"), THE_MAX_FEED_SIZE);
}

void TornavellGui_LatestNewsModel::RequestForImage (int theRow)
{
    const NewsItem& anItem = myItems.at (theRow);
    if (anItem.myImage.isEmpty()) {
        return;
    }
    const QString aFolder = TornavellGui_Helper::GetPathToWritableFolder();
    // A picture already on disk is not fetched again; an empty file counts as missing.
    if (aFolder.isEmpty() || QFileInfo (aFolder + QLatin1Char ('/') + ImageFileName (anItem.myImage)).size() > 0) {
        return;
    }
    const QUrl anUrl = ImageUrl (anItem.myImage);
    if (anUrl.isEmpty()) {
        return;
    }
    QNetworkRequest aRequest (anUrl);
    // The reference travels with the reply instead of the row, because a sort may move the item
    // before the answer comes.
    Get (aRequest, anItem.myImage, QStringLiteral ("image"), THE_MAX_IMAGE_SIZE);
}

void TornavellGui_LatestNewsModel::onDataRecieved()
{
    QNetworkReply* aReply = qobject_cast<QNetworkReply*> (sender());
    if (!aReply) {
        return;
    }
    // Scheduled before the checks, so that every early return below still releases the reply.
    aReply->deleteLater();
    const QString aFormat   = aReply->property ("format").toString();
    const QString aFileName = aReply->property ("filename").toString();
    if (aReply->error() != QNetworkReply::NoError || aReply->property ("tooLarge").toBool()) {
        // Only a failed feed marks remote news as unavailable; a failed picture just stays
        // missing. The signal is sent for the first failure only, as the flag is then already
        // false.
        if (aFormat == QLatin1String ("xml") && myRemoteNewsAvailable) {
            myRemoteNewsAvailable = false;
            Q_EMIT remoteNewsAvailableChanged();
        }
        return;
    }
    const int aStatus = aReply->attribute (QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (aStatus != 200) {
        // 304: the cached copy, already shown, stays; a redirect or any other
        // answer changes nothing either.
        return;
    }
    // The read is bounded too, so the limit does not rest on the progress signal alone.
    const QByteArray aBody = aReply->read (aFormat == QLatin1String ("xml") ? THE_MAX_FEED_SIZE : THE_MAX_IMAGE_SIZE);
    if (aBody.isEmpty()) {
        return;
    }
    if (aFormat == QLatin1String ("xml")) {
        // The name becomes part of a path, so it must be one of the cache names of the known
        // categories.
        bool isCacheName = false;
        for (int anId : myCategoryIds) {
            isCacheName = isCacheName || aFileName == CacheName (anId);
        }
        if (!isCacheName) {
            return;
        }
        const QString aFolder = TornavellGui_Helper::GetPathToWritableFolder();
        if (!aFolder.isEmpty()) {
            // The result of the write is not needed: if the copy cannot be stored, the list is
            // still updated from the bytes in memory.
            TornavellLib_OwnFile::Write (aFolder + QLatin1Char ('/') + aFileName, aBody);
        }
        UpdateModelUsingXmlData (aBody);
    } else if (aFormat == QLatin1String ("image")) {
        UpdateModelUsingGraphicData (aBody, aFileName);
    }
}

// Merges one feed into myItems. The fields of an item are gathered in aCurrent and appended at its
// closing tag, so an item cut off by an XML error is dropped while those completed before it stay.
void TornavellGui_LatestNewsModel::UpdateModelUsingXmlData (const QByteArray& theBytes)
{
    QXmlStreamReader aReader (theBytes);
    aReader.setEntityExpansionLimit (THE_TornavellGui_LatestNewsModel_EntityLimit);
    NewsItem aCurrent;
    bool     isInItem = false;
    int      aTaken   = 0;
    while (!aReader.atEnd()) {
        const QXmlStreamReader::TokenType aToken = aReader.readNext();
        if (aReader.hasError()) {
            break;
        }
        if (aToken == QXmlStreamReader::StartElement) {
            if (aReader.name() == QLatin1String ("item")) {
                aCurrent = NewsItem();
                isInItem = true;
                continue;
            }
            // Elements of the channel itself, such as its own title, link and image, are passed
            // over.
            if (!isInItem) {
                continue;
            }
            const QString aName = aReader.name().toString();
            if (aReader.readNext() != QXmlStreamReader::Characters) {
                continue;
            }
            const QString aText = aReader.text().toString();
            if (aName == QLatin1String ("title")) {
                aCurrent.myTitle = aText;
                aCurrent.myTitle.remove (QRegularExpression (QStringLiteral ("^\\s")));
            } else if (aName == QLatin1String ("link")) {
                // Only web addresses are offered to the system browser.
                aCurrent.myLink = TornavellGui_LatestNewsModel_IsWebUrl (aText.trimmed()) ? aText.trimmed() : QString();
            } else if (aName == QLatin1String ("description")) {
                aCurrent.myDescription = CleanDescription (aText);
            } else if (aName == QLatin1String ("pubDate")) {
                // The day as the feed wrote it is kept, so 01:30 +0300 on the 5th is shown as the
                // 5th, not as the 4th it is in UTC. An unreadable date stays invalid and sorts
                // last.
                QDateTime aLocal;
                ParseDate (aText, &aLocal);
                aCurrent.myDate = aLocal.date();
            } else if (aName == QLatin1String ("image")) {
                aCurrent.myImage = aText;
            }
        } else if (aToken == QXmlStreamReader::EndElement && aReader.name() == QLatin1String ("item") && isInItem) {
            isInItem = false;
            // The cached and the downloaded feed largely hold the same articles. Title and date
            // together identify one; the item already held is kept as it is.
            const bool isKnown = std::any_of (myItems.begin(), myItems.end(), [&aCurrent] (const NewsItem& theItem) {
                return theItem.myTitle == aCurrent.myTitle && theItem.myDate == aCurrent.myDate;
            });
            if (isKnown) {
                continue;
            }
            // Known items do not count, so the limit bounds what one call can add. Items taken
            // before it is reached are still sorted in below.
            if (++aTaken > THE_MAX_ITEMS_PER_FEED) {
                VELTO_LOG_WARNING ("Latest news: more than " << THE_MAX_ITEMS_PER_FEED << " items in a feed; the rest is skipped");
                break;
            }
            // Appending tells the views nothing; SortAndUpdate() at the end does that for the
            // whole batch.
            myItems.append (aCurrent);
            RequestForImage (myItems.size() - 1);
        }
    }
    SortAndUpdate();
}

void TornavellGui_LatestNewsModel::UpdateModelUsingGraphicData (const QByteArray& theBytes, const QString& theImageReference)
{
    QBuffer aBuffer;
    aBuffer.setData (theBytes);
    aBuffer.open (QIODevice::ReadOnly);
    QImageReader aReader (&aBuffer);
    // The size is taken before the pixels are decoded, so an oversized picture costs no memory for
    // them. 4096 x 4096 is exactly the limit and passes; 5000 x 4000 does not. The product is
    // formed in 64 bits because it could overflow an int. A picture whose size cannot be told is
    // refused.
    const QSize  aSize = aReader.size();
    if (!aSize.isValid() || qint64 (aSize.width()) * aSize.height() > THE_TornavellGui_LatestNewsModel_MaxPixels) {
        return;
    }
    const QImage anImage = aReader.read();
    if (anImage.isNull()) {
        return;
    }
    const QString aFolder = TornavellGui_Helper::GetPathToWritableFolder();
    if (aFolder.isEmpty()) {
        return;
    }
    const QString aName = ImageFileName (theImageReference);
    // The decoded picture is encoded anew in the format of the stored name's suffix, so content
    // and suffix agree whatever the site sent.
    if (!TornavellGui_Helper::SaveImage (anImage, aFolder + QLatin1Char ('/') + aName)) {
        return;
    }
    for (int aRow = 0; aRow < myItems.size(); ++aRow) {
        if (myItems.at (aRow).myImage == theImageReference) {
            Q_EMIT dataChanged (index (aRow), index (aRow), { ImageRole });
            break;
        }
    }
}

void TornavellGui_LatestNewsModel::SortAndUpdate()
{
    // Items are only appended, so an equal count means nothing new came. The reset, which would
    // make the views rebuild, is then spared.
    if (myItems.size() == theLastSortCount) {
        return;
    }
    theLastSortCount = myItems.size();
    // The sort runs between the two reset calls because it moves rows that the views may still
    // refer to.
    beginResetModel();
    std::sort (myItems.begin(), myItems.end(), [] (const NewsItem& theA, const NewsItem& theB) { return theA > theB; });
    endResetModel();
}

// Shows up to four more items. With 25 held and 10 shown the limit becomes 14 and rows 10 to 13
// are inserted; with 12 held it becomes 12 and only rows 10 and 11 are. The check at the top
// ensures that at least one row is added, as beginInsertRows() must not get an empty range.
void TornavellGui_LatestNewsModel::loadMoreNews()
{
    if (numberOfLatestNews >= myItems.size()) {
        return;
    }
    const int aRows  = rowCount();
    const int aLimit = aRows + 3 < myItems.size() ? aRows + 4 : myItems.size();
    beginInsertRows (QModelIndex(), aRows, aLimit - 1);
    // rowCount() depends on this value, so it has to change between the begin and end calls.
    numberOfLatestNews = aLimit;
    endInsertRows();
}

} // namespace velto
