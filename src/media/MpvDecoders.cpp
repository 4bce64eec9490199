#include "media/MpvDecoders.h"

#include "media/MpvApi.h"

#include <clocale>
#include <cstring>

namespace {

const mpv_node* mapValue(const mpv_node& map, const char* key)
{
    if (map.format != MPV_FORMAT_NODE_MAP)
        return nullptr;
    for (int i = 0; i < map.u.list->num; ++i)
        if (std::strcmp(map.u.list->keys[i], key) == 0)
            return &map.u.list->values[i];
    return nullptr;
}

} // namespace

QStringList MpvDecoderNames()
{
    const TMpvApi* api = Mpv();
    if (!api)
        return {};
    std::setlocale(LC_NUMERIC, "C"); // libmpv refuses any other numeric locale
    mpv_handle* mpv = api->create();
    if (!mpv)
        return {};
    api->set_option_string(mpv, "vo", "null");
    api->set_option_string(mpv, "ao", "null");
    QStringList names;
    mpv_node list{};
    if (api->initialize(mpv) >= 0 &&
        api->get_property(mpv, "decoder-list", MPV_FORMAT_NODE, &list) >= 0) {
        if (list.format == MPV_FORMAT_NODE_ARRAY)
            for (int i = 0; i < list.u.list->num; ++i) {
                const mpv_node* driver = mapValue(list.u.list->values[i], "driver");
                if (driver && driver->format == MPV_FORMAT_STRING)
                    names << QString::fromUtf8(driver->u.string);
            }
        api->free_node_contents(&list);
    }
    api->terminate_destroy(mpv);
    return names;
}
