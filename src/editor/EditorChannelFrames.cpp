/*
 * Chooses the source anew on each Frame() call, so arming the output takes effect with the next
 * frame. The composer stays in m_composer between calls until DocumentChanged() drops it.
 */
#include "editor/EditorChannelFrames.h"

#include "editor/EditorDocument.h"

TEditorChannelFrames::TEditorChannelFrames(const TEditorDocument& document,
                                           const TEffectOutput& output,
                                           std::function<int64_t()> filmTime,
                                           std::shared_ptr<const TChannelFrameRules> rules,
                                           TChannelFrameSource live)
    : m_document(document), m_output(output), m_filmTime(std::move(filmTime)),
      m_rules(std::move(rules)), m_live(std::move(live))
{
}

TEditorChannelFrames::~TEditorChannelFrames() = default;

TDmxFrameView TEditorChannelFrames::Frame()
{
    if (m_output.Armed() && m_live)
        return m_live();
    // Built on demand, so several changes between two evaluated frames cost one rebuild.
    if (!m_composer) {
        // The composer gets a bare pointer; m_rules keeps the rules alive.
        m_composer = std::make_unique<const TDmxComposer>(BuildOutputList(m_document.Tracks()),
                                                          m_rules.get());
    }
    TDmxFrameView view;
    m_composer->Compose(m_filmTime(), view.Channels);
    return view;
}
