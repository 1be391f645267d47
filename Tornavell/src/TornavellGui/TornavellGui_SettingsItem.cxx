/*
 * Supplies a settings entry with its page component and moves values between the page and the
 * plug-in object. The component is made lazily in itemComponent(): the plug-in's own if there is
 * one, else a shared page without options, and it is then kept in myComponent. update() and
 * reset() do not use that component; they ask the plug-in cache for the object by id at each call.
 */
#include <TornavellGui_SettingsItem.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_Notification.hxx>
#include <TornavellGui_NotificationManager.hxx>

#include <TornavellLib_Application.hxx>
#include <TornavellLib_PluginCache.hxx>
#include <TornavellLib_PluginObject.hxx>

#include <QQmlComponent>
#include <QQmlEngine>

namespace velto {

namespace {

//! The page of entries whose plug-in offers none, one for the run.
QPointer<QQmlComponent>& TornavellGui_SettingsItem_NoOptions()
{
    static QPointer<QQmlComponent> THE_COMPONENT;
    return THE_COMPONENT;
}

} // namespace

TornavellGui_SettingsItem::TornavellGui_SettingsItem (const QString& theLabel, const QUuid& theObjectId,
                                                      QQmlEngine* theEngine, QObject* theParent)
    : QObject (theParent),
      myLabel (theLabel),
      myObjectId (theObjectId),
      myEngine (theEngine)
{}

TornavellGui_SettingsItem::TornavellGui_SettingsItem (const QString& theLabel, QQmlComponent* theComponent,
                                                      QObject* theParent)
    : QObject (theParent),
      myLabel (theLabel),
      myComponent (theComponent),
      myEngine (nullptr)
{}

TornavellGui_SettingsItem::~TornavellGui_SettingsItem() = default;

void TornavellGui_SettingsItem::setLabel (const QString& theLabel)
{
    if (theLabel != myLabel) {
        myLabel = theLabel;
        Q_EMIT labelChanged();
    }
}

QQmlComponent* TornavellGui_SettingsItem::itemComponent()
{
    // The QPointer clears itself if the component is deleted, so a later read passes this test and
    // looks for a component anew.
    if (myComponent) {
        return myComponent;
    }
    const std::shared_ptr<TornavellLib_PluginCache>& aCache = TornavellLib_PluginCache::DefaultCache();
    const std::shared_ptr<TornavellLib_PluginObject> anObject =
        aCache->PluginObject (myObjectId, TornavellLib_Application::Instance()->ListOfPublicSettings(), true);
    if (anObject && myEngine) {
        if (QQmlComponent* aComponent = anObject->OptionsComponent (myEngine)) {
            // The engine becomes the owner, so the component can outlive this entry and goes with
            // the engine.
            aComponent->setParent (myEngine);
            myComponent = aComponent;
        }
    }
    // A failed load is reported here but does not end the method: with an engine set, the entry
    // still gets the shared page. An id the cache has no data for leaves the plug-in name in the
    // message empty.
    if (!anObject) {
        const auto aData = aCache->myObjectData.value (myObjectId);
        TornavellGui_Application* anApp = TornavellGui_Application::Instance();
        if (anApp && anApp->NotificationManager()) {
            anApp->NotificationManager()->pushNotification (TornavellGui_Notification::error (
                myLabel, tr ("Cannot load %1 plugin.").arg (aData ? aData->myDisplayName : QString()), QString()));
        }
    }
    if (!myComponent && myEngine) {
        QPointer<QQmlComponent>& aNoOptions = TornavellGui_SettingsItem_NoOptions();
        // A component works only with the engine it was made for, so a new shared one is made when
        // the engine differs or the old component is gone.
        if (!aNoOptions || aNoOptions->engine() != myEngine) {
            aNoOptions = new QQmlComponent (
                myEngine, QUrl (QStringLiteral ("qrc:/qml/desktop/options/TornavellGui_OptionsNoOptions.qml")), myEngine);
        }
        myComponent = aNoOptions;
    }
    Q_EMIT itemComponentChanged();
    return myComponent;
}

// A null page, or an object that the cache cannot supply, makes the call do nothing.
void TornavellGui_SettingsItem::update (QObject* theItem)
{
    if (!theItem) {
        return;
    }
    if (const std::shared_ptr<TornavellLib_PluginObject> anObject =
            TornavellLib_PluginCache::DefaultCache()->PluginObject (myObjectId, ListOfSettingsType(), true)) {
        anObject->Synch (theItem);
    }
}

void TornavellGui_SettingsItem::reset (QObject* theItem)
{
    if (!theItem) {
        return;
    }
    if (const std::shared_ptr<TornavellLib_PluginObject> anObject =
            TornavellLib_PluginCache::DefaultCache()->PluginObject (myObjectId, ListOfSettingsType(), true)) {
        anObject->Reset (theItem);
    }
}

} // namespace velto
