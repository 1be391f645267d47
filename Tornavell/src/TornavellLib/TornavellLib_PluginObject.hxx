#ifndef _TornavellLib_PluginObject_HeaderFile
#define _TornavellLib_PluginObject_HeaderFile

#include <Base_Macro.hxx>
#include <UZBase_PluginObject.hxx>

#include <QStringList>
#include <QVariantMap>

class QQmlComponent;
class QQmlEngine;
class QSettings;
class QUrl;

namespace velto {

class TornavellLib_UIProxy;

//! Base of every object a plug-in offers: options kept in settings (the
//! caller opens the group named by the object id), an optional options page,
//! and the user-interface proxy its user sets before running it.
class VELTO_EXPORT TornavellLib_PluginObject : public UZBase_PluginObject
{
    Q_OBJECT

public:
    TornavellLib_PluginObject();
    ~TornavellLib_PluginObject() override;

    virtual bool HasOptions();
    //! Reads the options from the settings' current group.
    virtual void ReadSettings (QSettings* theSettings);
    //! Writes the options into the settings' current group.
    virtual void WriteSettings (QSettings* theSettings) const;
    //! The keys ReadSettings takes that WriteSettings does not write (keys
    //! of older settings files, switches kept in the settings only), each
    //! with a value of the type it is read as; none by default. With the
    //! keys WriteSettings writes they are every key the object reads, so
    //! that a check of a settings file can tell any other key in its group.
    virtual QVariantMap ReadOnlyKeys() const;
    //! Copies the options page's properties into the options.
    virtual void Synch (QObject* theOptionsItem);
    //! Copies the options into the options page's properties.
    virtual void Reset (QObject* theOptionsItem);
    virtual QStringList CategoryNames() const = 0;
    //! A new options page component owned by the caller; null without a page.
    virtual QQmlComponent* CreateOptionsComponent (QQmlEngine* theEngine);

    QQmlComponent* OptionsComponent (QQmlEngine* theEngine);

    //! Makes a new component, owned by the caller, of the page at theUrl.
    typedef QQmlComponent* (*PageMaker) (QQmlEngine* theEngine, const QUrl& theUrl);
    //! The maker of the options pages' components: set by the program that
    //! shows pages (TornavellGui_OptionsPages), null in the converter, which
    //! shows none. The plug-ins make their pages through it, so that loading
    //! one for a conversion does not load the QML library and its network
    //! and Kerberos libraries too.
    static PageMaker& OptionsPageMaker();

    TornavellLib_UIProxy* UIProxy() const { return myUIProxy; }
    void SetUIProxy (TornavellLib_UIProxy* theProxy) { myUIProxy = theProxy; }

private:
    TornavellLib_UIProxy* myUIProxy;
};

} // namespace velto

#endif
