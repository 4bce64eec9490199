#pragma once
// The frames of the editor's live channel view: while the preview output is armed, what the
// engine sends; otherwise the document's tracks evaluated at the preview's film time under
// the channel map's rules, so that with live control off (or the film paused) an author
// still sees what the channels would carry at the ruler's time. The output list is built
// once per change of the document, not per frame.

#include "editor/EffectOutput.h"
#include "scenario/ChannelFrameRules.h"
#include "show/ChannelFrameSource.h"

#include <functional>
#include <memory>

class TEditorDocument;

class TEditorChannelFrames
{
public:
    // live may be empty (no engine); rules may be nullptr (no map). The document and the
    // output outlive this; filmTime gives the preview's time.
    TEditorChannelFrames(const TEditorDocument& document, const TEffectOutput& output,
                         std::function<int64_t()> filmTime,
                         std::shared_ptr<const TChannelFrameRules> rules, TChannelFrameSource live);
    ~TEditorChannelFrames();

    TDmxFrameView Frame();
    // The tracks changed: the next evaluated frame takes them as they are then.
    void DocumentChanged() { m_composer.reset(); }

private:
    const TEditorDocument& m_document;
    const TEffectOutput& m_output;
    std::function<int64_t()> m_filmTime;
    std::shared_ptr<const TChannelFrameRules> m_rules;
    TChannelFrameSource m_live;
    std::unique_ptr<const TDmxComposer> m_composer;
};
