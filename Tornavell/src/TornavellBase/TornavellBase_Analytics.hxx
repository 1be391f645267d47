#ifndef _TornavellBase_Analytics_HeaderFile
#define _TornavellBase_Analytics_HeaderFile

#include <Base_Macro.hxx>

#include <QObject>
#include <QString>

#include <exception>

class Standard_Failure;

namespace velto {

namespace internal {
class TornavellBase_AnalyticsImpl;
}

//! The usage-statistics interface of the desktop program, neutral to the
//! service behind it: the current screen name, screen views, events,
//! timings, exceptions and the session. The sending operations here do
//! nothing; a service's class implements them.
class VELTO_EXPORT TornavellBase_Analytics : public QObject
{
    Q_OBJECT
    Q_PROPERTY (QString screenName READ screenName WRITE setScreenName)

public:
    explicit TornavellBase_Analytics (QObject* theParent = nullptr);
    ~TornavellBase_Analytics() override;

    QString screenName() const;
    //! A new name sends a screen view; the same name sends nothing.
    void setScreenName (const QString& theName);

    bool isRunning() const;
    bool isStopped() const { return !isRunning(); }

    //! "[type] text" for the analytics' exception descriptions.
    static QString formatException (const std::exception& theException);
    static QString formatException (const Standard_Failure& theFailure);

    Q_INVOKABLE virtual void sendScreenView();
    Q_INVOKABLE virtual void sendEvent (const QString& theCategory, const QString& theAction,
                                        const QString& theLabel = QString(), qint64 theValue = 0);
    Q_INVOKABLE virtual void sendTime (const QString& theCategory, const QString& theVariableName, qint64 theValue,
                                       const QString& theLabel = QString());
    Q_INVOKABLE virtual void sendException (const QString& theExceptionDescription, bool theFatal);
    Q_INVOKABLE virtual void start();
    Q_INVOKABLE virtual void stop (bool theForceFlush);
    virtual void sendSessionStart();
    virtual void sendSessionStop();

Q_SIGNALS:
    void started();
    void stopped();

protected:
    //! For a service's class: its own private object, made a child here.
    TornavellBase_Analytics (internal::TornavellBase_AnalyticsImpl* theImpl, QObject* theParent);

    internal::TornavellBase_AnalyticsImpl* Impl() const { return myImpl; }

private:
    internal::TornavellBase_AnalyticsImpl* myImpl;
};

} // namespace velto

#endif
