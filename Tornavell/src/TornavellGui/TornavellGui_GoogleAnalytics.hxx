#ifndef _TornavellGui_GoogleAnalytics_HeaderFile
#define _TornavellGui_GoogleAnalytics_HeaderFile

#include <TornavellBase_Analytics.hxx>

namespace velto {

namespace internal {
class TornavellGui_GoogleAnalyticsImpl;
}

//! Usage statistics over the Google Analytics Measurement Protocol (batch
//! endpoint): every report becomes a queued hit, flushed every 30 seconds.
//! Reports may come from any thread; the object itself lives on the GUI
//! thread. Nothing is queued or sent unless the private settings name both
//! the endpoint and the tracking id (TornavellGui_SiteSettings).
class VELTO_EXPORT TornavellGui_GoogleAnalytics : public TornavellBase_Analytics
{
    Q_OBJECT

public:
    explicit TornavellGui_GoogleAnalytics (const QString& theTrackingId, QObject* theParent = nullptr);
    ~TornavellGui_GoogleAnalytics() override;

    void sendScreenView() override;
    void sendEvent (const QString& theCategory, const QString& theAction, const QString& theLabel = QString(),
                    qint64 theValue = 0) override;
    void sendTime (const QString& theCategory, const QString& theVariableName, qint64 theValue,
                   const QString& theLabel = QString()) override;
    void sendException (const QString& theExceptionDescription, bool theFatal) override;
    void start() override;
    void stop (bool theForceFlush) override;
    void sendSessionStart() override;
    void sendSessionStop() override;

    Q_INVOKABLE void dispatchLocalHits (bool thIsForse = true);

    bool isDispatch() const;
    void setLocalDispatchPeriod (int theMs);
    void setScreenResolution (int theWidth, int theHeight);
    void setViewportSize (int theWidth, int theHeight);
    void setAnonymizeIp (bool theIsAnonymize);
    void setAppName (const QString& theName);
    void setAppVersion (const QString& theVersion);
    void setClientId (const QString& theId);
    void setLanguage (const QString& theLanguage);
    void setLogLevel (int theLevel);

    internal::TornavellGui_GoogleAnalyticsImpl* GAImpl() const;

private:
    void FinishStop();

private:
    bool myIsStopping;
};

} // namespace velto

#endif
