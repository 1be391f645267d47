/*
 * Declares the message object that travels from the code reporting something to the notification
 * lists. Its fields are exposed as Qt properties with change signals, so QML and the list models
 * can follow a message that is updated after it was pushed. Once it has been handed to the manager
 * it lives in the manager's thread, and changes belong there.
 */
#ifndef _TornavellGui_Notification_HeaderFile
#define _TornavellGui_Notification_HeaderFile

#include <Base_Macro.hxx>

#include <QDateTime>
#include <QObject>
#include <QString>

namespace velto {

//! One message for the user outside a modal box: a level, a title, a short
//! and a long text and a time. Any thread may make one (without a parent)
//! and push it to the notification manager.
class VELTO_EXPORT TornavellGui_Notification : public QObject
{
    Q_OBJECT
    Q_PROPERTY (LevelType level READ level WRITE setLevel NOTIFY levelChanged)
    Q_PROPERTY (QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY (QDateTime time READ time WRITE setTime NOTIFY timeChanged)
    Q_PROPERTY (QString shortDescription READ shortDescription WRITE setShortDescription NOTIFY shortDescriptionChanged)
    Q_PROPERTY (QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY (bool isImmortal READ isImmortal WRITE setIsImmortal NOTIFY isImmortalChanged)
    Q_PROPERTY (bool isReadByUser READ isReadByUser WRITE setIsReadByUser NOTIFY isReadByUserChanged)

public:
    // The level selects the icon in the notifications list, where Info has none. A new level needs
    // its own case there, or it shows no icon either.
    enum LevelType
    {
        Info            = 0,
        Warning         = 1,
        Error           = 2,
        Import          = 3,
        Export          = 4,
        Display         = 5,
        ComputationMesh = 6
    };
    // Gives the meta-object system the names of the values, which the level property uses.
    Q_ENUM (LevelType)

    //! An invalid time stands for now.
    TornavellGui_Notification (LevelType theLevel, const QString& theTitle, const QString& theShortDescription,
                               const QString& theDescription, const QDateTime& theTime = QDateTime(),
                               bool theIsImmortal = false);
    // Virtual through QObject, so a list that owns the message as a child deletes subclasses
    // correctly.
    ~TornavellGui_Notification() override;

    // Returns a new object without a parent, ready to be pushed from the calling thread.
    static TornavellGui_Notification* info (const QString& theTitle, const QString& theShortDescription,
                                            const QString& theDescription);
    static TornavellGui_Notification* warning (const QString& theTitle, const QString& theShortDescription,
                                               const QString& theDescription);
    static TornavellGui_Notification* error (const QString& theTitle, const QString& theShortDescription,
                                             const QString& theDescription);

    LevelType level() const { return myLevel; }
    QString   title() const { return myTitle; }
    QDateTime time() const { return myTime; }
    QString   shortDescription() const { return myShortDescription; }
    QString   description() const { return myDescription; }
    bool      isImmortal() const { return myIsImmortal; }
    bool      isReadByUser() const { return myIsReadByUser; }

    // Setting the value a field already has does nothing and emits nothing.
    void setLevel (LevelType theLevel);
    void setTitle (const QString& theTitle);
    void setTime (const QDateTime& theTime);
    void setShortDescription (const QString& theText);
    void setDescription (const QString& theText);
    void setIsImmortal (bool theIsImmortal);
    void setIsReadByUser (bool theIsRead);

Q_SIGNALS:
    // The signals carry no value: a receiver finds the message through sender() and reads the
    // field.
    void levelChanged();
    void titleChanged();
    void timeChanged();
    void shortDescriptionChanged();
    void descriptionChanged();
    void isImmortalChanged();
    void isReadByUserChanged();

protected:
    //! For subclasses that set the flag before anyone listens.
    void SetImmortalSilently (bool theIsImmortal) { myIsImmortal = theIsImmortal; }

private:
    LevelType myLevel;
    QString   myTitle;
    // Valid after construction, since an invalid argument is replaced by the current time.
    QDateTime myTime;
    QString   myShortDescription;
    QString   myDescription;
    bool      myIsImmortal;
    // False at first; each change moves the unread count of the lists that listen.
    bool      myIsReadByUser;
};

} // namespace velto

#endif
