/*
 * Holds the text, level and state of one user message and tells listeners when any of it changes.
 * Each setter compares first, then stores, then emits, so a signal means a real change and its
 * receiver already reads the new value. The list models build on this: they refresh a row or
 * adjust the unread count by one for each signal.
 */
#include <TornavellGui_Notification.hxx>

namespace velto {

// Sets no parent, so that the object can still be moved to another thread. The time falls back to
// the moment of creation, and the message starts unread.
TornavellGui_Notification::TornavellGui_Notification (LevelType theLevel, const QString& theTitle,
                                                      const QString& theShortDescription,
                                                      const QString& theDescription, const QDateTime& theTime,
                                                      bool theIsImmortal)
    : myLevel (theLevel),
      myTitle (theTitle),
      myTime (theTime.isValid() ? theTime : QDateTime::currentDateTime()),
      myShortDescription (theShortDescription),
      myDescription (theDescription),
      myIsImmortal (theIsImmortal),
      myIsReadByUser (false)
{}

TornavellGui_Notification::~TornavellGui_Notification() = default;

// The caller owns the result until a list takes it as a child. The three factories leave the time
// and the immortal flag at their defaults; other levels need the constructor.
TornavellGui_Notification* TornavellGui_Notification::info (const QString& theTitle, const QString& theShortDescription,
                                                            const QString& theDescription)
{
    return new TornavellGui_Notification (Info, theTitle, theShortDescription, theDescription);
}

TornavellGui_Notification* TornavellGui_Notification::warning (const QString& theTitle,
                                                               const QString& theShortDescription,
                                                               const QString& theDescription)
{
    return new TornavellGui_Notification (Warning, theTitle, theShortDescription, theDescription);
}

TornavellGui_Notification* TornavellGui_Notification::error (const QString& theTitle, const QString& theShortDescription,
                                                             const QString& theDescription)
{
    return new TornavellGui_Notification (Error, theTitle, theShortDescription, theDescription);
}

void TornavellGui_Notification::setLevel (LevelType theLevel)
{
    if (theLevel != myLevel) {
        myLevel = theLevel;
        Q_EMIT levelChanged();
    }
}

void TornavellGui_Notification::setTitle (const QString& theTitle)
{
    if (theTitle != myTitle) {
        myTitle = theTitle;
        Q_EMIT titleChanged();
    }
}

// Stores even an invalid time as given; only the constructor replaces one with the current time.
void TornavellGui_Notification::setTime (const QDateTime& theTime)
{
    if (theTime != myTime) {
        myTime = theTime;
        Q_EMIT timeChanged();
    }
}

void TornavellGui_Notification::setShortDescription (const QString& theText)
{
    if (theText != myShortDescription) {
        myShortDescription = theText;
        Q_EMIT shortDescriptionChanged();
    }
}

void TornavellGui_Notification::setDescription (const QString& theText)
{
    if (theText != myDescription) {
        myDescription = theText;
        Q_EMIT descriptionChanged();
    }
}

void TornavellGui_Notification::setIsImmortal (bool theIsImmortal)
{
    if (theIsImmortal != myIsImmortal) {
        myIsImmortal = theIsImmortal;
        Q_EMIT isImmortalChanged();
    }
}

// The comparison matters for counting: marking a message read twice emits once, so the unread
// count drops by one and not by two.
void TornavellGui_Notification::setIsReadByUser (bool theIsRead)
{
    if (theIsRead != myIsReadByUser) {
        myIsReadByUser = theIsRead;
        Q_EMIT isReadByUserChanged();
    }
}

} // namespace velto
