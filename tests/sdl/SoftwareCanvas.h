#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

// A window-like surface that SDL's software renderer draws into: a test lays random pixels
// below, lets SDL draw over them and compares the result with its own sums.
class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height, uint32_t seed)
        : m_iWidth(width), m_iHeight(height), m_iSeed(seed),
          m_window(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
          m_renderer(m_window != nullptr ? SDL_CreateSoftwareRenderer(m_window) : nullptr) {}
    ~SoftwareCanvas() {
        for (SDL_Texture* texture : m_textures) {
            SDL_DestroyTexture(texture);
        }
        if (m_renderer != nullptr) {
            SDL_DestroyRenderer(m_renderer);
        }
        SDL_FreeSurface(m_window);
    }
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    bool IsOpen() const { return m_renderer != nullptr; }
    SDL_Renderer* Renderer() const { return m_renderer; }
    const uint32_t* Drawn() const { return static_cast<const uint32_t*>(m_window->pixels); }

    uint32_t Next() {
        m_iSeed = m_iSeed * 1664525u + 1013904223u;
        return m_iSeed;
    }
    // Random opaque pixels laid into the surface, and returned.
    std::vector<uint32_t> LayBelow() {
        std::vector<uint32_t> below(static_cast<size_t>(m_iWidth) * m_iHeight);
        for (uint32_t& p : below) {
            p = 0xFF000000u | (Next() & 0xFFFFFF);
        }
        std::memcpy(m_window->pixels, below.data(), below.size() * 4);
        return below;
    }
    // The picture (ARGB, straight alpha, `width` a row) as a blended texture, kept until the
    // canvas goes; null when SDL cannot make it.
    SDL_Texture* Upload(std::vector<uint32_t>& pixels, int width) {
        SDL_Surface* picture =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, static_cast<int>(pixels.size()) / width,
                                               32, width * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Texture* texture =
            picture != nullptr ? SDL_CreateTextureFromSurface(m_renderer, picture) : nullptr;
        SDL_FreeSurface(picture);
        if (texture != nullptr) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            m_textures.push_back(texture);
        }
        return texture;
    }

private:
    int m_iWidth;
    int m_iHeight;
    uint32_t m_iSeed;
    SDL_Surface* m_window;
    SDL_Renderer* m_renderer;
    std::vector<SDL_Texture*> m_textures;
};
