#ifndef _ImageBridge_Plugin_HeaderFile
#define _ImageBridge_Plugin_HeaderFile

#include <BridgeFrame_Plugin.hxx>

namespace velto {

//! The plug-in of pictures: the image exporter.
class ImageBridge_Plugin : public BridgeFrame_Plugin
{
public:
    ImageBridge_Plugin();

    static const QUuid& PluginId();
    static const QUuid& ExporterId();
};

} // namespace velto

#endif
