#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace quorvel {

// Where a long text goes as it is made, one block after another (standard output, say).
using TextSink = std::function<void(std::string_view)>;

// A text made piece by piece. With a sink, it is handed on a block of about 64 KB at a time, so that
// a text of megabytes (the grid of a large field) never lies in memory whole: each block is made in
// the memory of the one before, which the processor still holds, where the whole text would be
// megabytes of fresh memory for the system to clear first. Without a sink the text is kept whole.
class TextBlocks {
public:
    // `wholeRoom`: the room to make at once for the whole text when it is kept.
    TextBlocks(TextSink sink, std::size_t wholeRoom) : sink_(std::move(sink))
    {
        text_.reserve(sink_ ? 2 * kBlockBytes : wholeRoom);
    }

    // The text to add the next piece to.
    std::string& text() { return text_; }

    // Between pieces: hands the text on once it fills a block.
    void EndPiece()
    {
        if (sink_ && text_.size() >= kBlockBytes) {
            HandOn();
        }
    }

    // The whole text without a sink; with one, the rest is handed on and nothing is returned.
    std::string Finish()
    {
        if (sink_) {
            HandOn();
        }
        return std::move(text_);
    }

private:
    static constexpr std::size_t kBlockBytes = 64 * 1024;

    void HandOn()
    {
        if (!text_.empty()) {
            sink_(text_);
        }
        text_.clear();
    }

    TextSink sink_;
    std::string text_;
};

}  // namespace quorvel
