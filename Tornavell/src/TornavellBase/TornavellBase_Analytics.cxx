/*
 * Keeps the screen name and the running flag in one private object and turns changes to them into
 * calls and signals. A new screen name leads to sendScreenView, while start and stop emit their
 * signal only when the flag really flips. The bodies of the sending methods are empty, so nothing
 * goes out unless a service's class overrides them.
 */
#include <TornavellBase_Analytics.hxx>

#include <TornavellBase_AnalyticsImpl.hxx>

#include <Standard_Failure.hxx>
#include <Standard_Type.hxx>

#include <typeinfo>

namespace velto {

TornavellBase_Analytics::TornavellBase_Analytics (QObject* theParent)
    : QObject (theParent),
      myImpl (new internal::TornavellBase_AnalyticsImpl())
{
    // Parenting gives the private object to QObject's child ownership, which is why the destructor
    // deletes nothing itself.
    myImpl->setParent (this);
}

TornavellBase_Analytics::TornavellBase_Analytics (internal::TornavellBase_AnalyticsImpl* theImpl, QObject* theParent)
    : QObject (theParent),
      myImpl (theImpl)
{
    myImpl->setParent (this);
}

TornavellBase_Analytics::~TornavellBase_Analytics() = default;

QString TornavellBase_Analytics::screenName() const
{
    return myImpl->ScreenName();
}

void TornavellBase_Analytics::setScreenName (const QString& theName)
{
    if (theName == myImpl->ScreenName()) {
        return;
    }
    // The name is stored before the call, so an override of sendScreenView already reads the new
    // one.
    myImpl->SetScreenName (theName);
    sendScreenView();
}

bool TornavellBase_Analytics::isRunning() const
{
    return myImpl->myIsRunning;
}

QString TornavellBase_Analytics::formatException (const std::exception& theException)
{
    // typeid on a reference to a polymorphic class yields the dynamic type, so a
    // std::runtime_error passed as std::exception is reported under its own, compiler-specific
    // name.
    QString aType = QString::fromLatin1 (typeid (theException).name());
    if (aType.startsWith (QLatin1Char ('*'))) {
        aType.remove (0, 1);
    }
    return QStringLiteral ("[%1] %2").arg (aType, QString::fromLocal8Bit (theException.what()));
}

QString TornavellBase_Analytics::formatException (const Standard_Failure& theFailure)
{
    // A null type descriptor still gives a result, with empty brackets before the message.
    const Handle (Standard_Type) aType = theFailure.DynamicType();
    return QStringLiteral ("[%1] %2").arg (QString::fromLatin1 (aType.IsNull() ? "" : aType->Name()),
                                           QString::fromLocal8Bit (theFailure.GetMessageString()));
}

void TornavellBase_Analytics::sendScreenView() {}

void TornavellBase_Analytics::sendEvent (const QString&, const QString&, const QString&, qint64) {}

void TornavellBase_Analytics::sendTime (const QString&, const QString&, qint64, const QString&) {}

void TornavellBase_Analytics::sendException (const QString&, bool) {}

void TornavellBase_Analytics::start()
{
    if (!myImpl->myIsRunning) {
        myImpl->myIsRunning = true;
        Q_EMIT started();
    }
}

// The flush flag has no effect here, since this class queues nothing.
void TornavellBase_Analytics::stop (bool)
{
    if (myImpl->myIsRunning) {
        myImpl->myIsRunning = false;
        Q_EMIT stopped();
    }
}

void TornavellBase_Analytics::sendSessionStart() {}

void TornavellBase_Analytics::sendSessionStop() {}

} // namespace velto
