#ifndef _BridgeFrame_OptionsObject_HeaderFile
#define _BridgeFrame_OptionsObject_HeaderFile

#include <BridgeFrame_Options.hxx>
#include <BridgeFrame_OptionsPage.hxx>

#include <QObject>
#include <QSettings>

namespace velto {

//! A plug-in object (Base: an importer, exporter or mesher) with options:
//! settings, page properties and the options page all go through its option
//! list (Options: a class with Read, Write, Synch and Reset as
//! BridgeFrame_Options has them), which the derived object fills in its
//! constructor.
template <typename Base, typename Options = BridgeFrame_Options>
class BridgeFrame_OptionsObject : public Base
{
public:
    bool HasOptions() override { return true; }
    void ReadSettings (QSettings* theSettings) override { myOptions.Read (theSettings); }
    void WriteSettings (QSettings* theSettings) const override { myOptions.Write (theSettings); }
    void Synch (QObject* theOptionsItem) override { myOptions.Synch (theOptionsItem); }
    void Reset (QObject* theOptionsItem) override { myOptions.Reset (theOptionsItem); }
    QQmlComponent* CreateOptionsComponent (QQmlEngine* theEngine) override
    {
        return BridgeFrame_OptionsPage (theEngine, myPageUrl);
    }

protected:
    //! thePageUrl: the page in the plug-in's resources ("qrc:/...").
    explicit BridgeFrame_OptionsObject (const char* thePageUrl) : myPageUrl (thePageUrl) {}

    Options myOptions;

private:
    const char* myPageUrl;
};

} // namespace velto

#endif
